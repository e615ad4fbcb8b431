#include "platform/posix/controlling_terminal_replies.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/posix/posix_terminal_input.h"

ControllingTerminalReplies::~ControllingTerminalReplies() {
  finish();
}

bool ControllingTerminalReplies::open(int outputFd, int waitMilliseconds,
                                      int passthroughMilliseconds) {
  // Only the program's own terminal, and only in the foreground: another's
  // keys are not ours to read, and a read from the background would stop us.
  if (::tcgetsid(outputFd) != ::getsid(0)) return false;
  fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ >= 0 && ::tcgetpgrp(fd_) == ::getpgrp()) {
    replies_ = std::make_unique<TerminalKeyboard>(std::make_unique<PosixTerminalInput>(fd_),
                                                  console_, true);
  }
  if (!replies_ || !replies_->editing()) {
    finish();
    return false;
  }
  waitMilliseconds_ = waitMilliseconds;
  replies_->expectTerminalReplies(passthroughMilliseconds);
  return true;
}

void ControllingTerminalReplies::showPending() {
  console_.showPending();
  if (!replies_) return;
  finish();
  // A light background recolours what shows.
  console_.showPending();
}

void ControllingTerminalReplies::finish() {
  if (replies_) {
    replies_->awaitTerminalReplies(waitMilliseconds_);
    // Keys typed at the terminal meanwhile answer nothing: the answers come
    // from standard input.
    replies_->release();
    replies_.reset();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
