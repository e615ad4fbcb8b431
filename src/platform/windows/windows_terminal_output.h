#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "platform/console_types.h"
#include "platform/terminal/terminal_output.h"

// The terminal device's output on a Windows console that takes
// virtual-terminal sequences: UTF-16 through WriteConsoleW, its window's size
// from the console (srWindow), a change of that size as a repaint, the
// restore through the console control handler (terminal_interrupts.h).
class WindowsTerminalOutput : public TerminalOutput {
 public:
  explicit WindowsTerminalOutput(HANDLE console);

  Sent send(std::string_view bytes) override;
  Coord windowSize() const override;
  bool takeRepaintRequest() override;
  unsigned restoresWritten() const override { return 0; }
  void prepareRestore(std::string_view bytes) override;
  void finish(std::string_view restore) override;
  std::uint64_t bytesSent() const override { return bytesSent_; }
  std::uint64_t writeCalls() const override { return writeCalls_; }

 private:
  HANDLE console_;
  // The window's size at the last repaint.
  Coord shownSize_;
  std::uint64_t bytesSent_ = 0;
  std::uint64_t writeCalls_ = 0;
};

// The size of the console's window (not of its buffer); {0, 0} when it is no console.
Coord consoleWindowSize(HANDLE console);
