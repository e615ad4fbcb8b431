#include "platform/posix/posix_terminal_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/output_loss.h"
#include "platform/posix/raw_keyboard_mode.h"
#include "platform/posix/terminal_signals.h"

bool PosixTerminalInput::readable() const {
  const int flags = ::fcntl(fd_, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

bool PosixTerminalInput::enterKeyMode() {
  return enterRawKeyboardMode(fd_);
}

void PosixTerminalInput::leaveKeyMode() {
  leaveRawKeyboardMode();
}

void PosixTerminalInput::settle() {
  settleKeyboardMode();
}

TerminalInput::Read PosixTerminalInput::read(std::span<char> buffer, int timeoutMilliseconds) {
  switch (waitForInput(fd_, timeoutMilliseconds, watchedOutput_)) {
    case Readiness::OutputGone:
      // Reported once: whatever the report does, the wait goes on without it.
      watchedOutput_ = -1;
      reportOutputLoss(EPIPE);
      return {Read::Outcome::Woken};
    case Readiness::Woken:
      return {Read::Outcome::Woken};
    case Readiness::TimedOut:
      return {Read::Outcome::TimedOut};
    case Readiness::Ready:
      break;
  }
  const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
  if (count > 0) return {Read::Outcome::Bytes, static_cast<std::size_t>(count)};
  // A descriptor that is not ready yet is waited for again; anything else is the end.
  const bool retry = count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK);
  return {retry ? Read::Outcome::Woken : Read::Outcome::Ended};
}
