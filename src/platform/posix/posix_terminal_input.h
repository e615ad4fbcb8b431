#pragma once

#include "platform/terminal/terminal_input.h"

// The keyboard on a POSIX descriptor: a terminal set to hand over keys one by
// one (raw_keyboard_mode.h), or a pipe or a file read as it comes. Its waits
// give way to the signal handlers' repaint requests (terminal_signals.h) and
// do not depend on the descriptor blocking.
class PosixTerminalInput : public TerminalInput {
 public:
  // A wait also ends when `watchedOutput` (-1 for none), where the program's
  // output goes, loses its reader: that output is reported lost.
  explicit PosixTerminalInput(int fd, int watchedOutput = -1)
      : fd_(fd), watchedOutput_(watchedOutput) {}

  bool readable() const override;
  bool enterKeyMode() override;
  void leaveKeyMode() override;
  void settle() override;
  Read read(std::span<char> buffer, int timeoutMilliseconds) override;

 private:
  int fd_;
  int watchedOutput_;
};
