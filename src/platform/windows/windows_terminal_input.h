#pragma once

#include <windows.h>

#include <string>

#include "platform/terminal/terminal_input.h"
#include "platform/windows/console_key_bytes.h"

// The keyboard on a Windows console for the terminal device: the console's
// key events (ReadConsoleInputW) turned into the bytes a terminal sends for
// them, for the shared key decoder; a resize of the window wakes the wait so
// that the device repaints. Ctrl-C stays the console's interrupt.
class WindowsTerminalInput : public TerminalInput {
 public:
  explicit WindowsTerminalInput(HANDLE console) : console_(console) {}

  bool readable() const override;
  bool enterKeyMode() override;
  void leaveKeyMode() override;
  void settle() override {}
  Read read(std::span<char> buffer, int timeoutMilliseconds) override;

 private:
  // Takes the events waiting; false when the console refuses.
  bool takeEvents(bool& resized);
  Read deliver(std::span<char> buffer);

  HANDLE console_;
  DWORD foundMode_ = 0;
  bool keyMode_ = false;
  ConsoleKeyBytes keys_;
  // Bytes of keys read but not yet delivered.
  std::string pending_;
};
