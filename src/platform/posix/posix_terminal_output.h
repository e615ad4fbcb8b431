#pragma once

#include <cstdint>
#include <string_view>

#include "platform/terminal/terminal_output.h"

// The terminal device's output on a POSIX terminal: writes to its descriptor,
// its size from the kernel, its changes and the restore through the signal
// handlers (terminal_signals.h), which the program installs.
class PosixTerminalOutput : public TerminalOutput {
 public:
  explicit PosixTerminalOutput(int fd) : fd_(fd) {}

  Sent send(std::string_view bytes) override;
  Coord windowSize() const override;
  bool translatesLineFeeds() const override;
  bool takeRepaintRequest() override;
  unsigned restoresWritten() const override;
  void prepareRestore(std::string_view bytes) override;
  void finish(std::string_view restore) override;
  std::uint64_t bytesSent() const override { return bytesSent_; }
  std::uint64_t writeCalls() const override { return writeCalls_; }

 private:
  int fd_;
  std::uint64_t bytesSent_ = 0;
  std::uint64_t writeCalls_ = 0;
};
