#include "platform/posix/posix_terminal_output.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "platform/console_types.h"
#include "platform/output_loss.h"
#include "platform/posix/terminal_signals.h"
#include "platform/posix/write_all.h"

namespace {

// Full for now (Ctrl-S, a slow terminal): waits in a way a signal wakes, so
// that a repaint can take over.
bool waitWakeably(int fd) {
  waitForOutput(fd);
  return true;
}

constexpr WriteHooks kDeviceWrites{waitWakeably, repaintRequested};

}  // namespace

// Where the kernel takes part of it or a signal interrupts it, the rest is
// written on; it is dropped when a repaint is due anyway.
TerminalOutput::Sent PosixTerminalOutput::send(std::string_view bytes) {
  setOutputInProgress(true);
  WriteTally tally;
  const WriteEnd end = writeAll(fd_, bytes, kDeviceWrites, tally);
  setOutputInProgress(false);
  bytesSent_ += tally.bytes;
  writeCalls_ += tally.calls;
  switch (end) {
    case WriteEnd::Whole:
      return Sent::Whole;
    case WriteEnd::GaveWay:
      return Sent::GaveWay;
    case WriteEnd::Refused:
      break;
  }
  reportOutputLoss(errno);
  return Sent::Refused;
}

Coord PosixTerminalOutput::windowSize() const {
  winsize size = {};
  if (::ioctl(fd_, TIOCGWINSZ, &size) != 0) return {0, 0};
  // 0 is what a terminal that never set its size reports.
  if (size.ws_col == 0 || size.ws_row == 0 || size.ws_col > kLargestCoordinate ||
      size.ws_row > kLargestCoordinate) {
    return {0, 0};
  }
  return {static_cast<std::int16_t>(size.ws_col), static_cast<std::int16_t>(size.ws_row)};
}

bool PosixTerminalOutput::translatesLineFeeds() const {
  termios settings = {};
  if (::tcgetattr(fd_, &settings) != 0) return false;
  return (settings.c_oflag & OPOST) != 0 && (settings.c_oflag & ONLCR) != 0;
}

bool PosixTerminalOutput::takeRepaintRequest() {
  return ::takeRepaintRequest();
}

unsigned PosixTerminalOutput::restoresWritten() const {
  return restoreWriteCount();
}

void PosixTerminalOutput::prepareRestore(std::string_view bytes) {
  setRestoreSequence(bytes);
}

void PosixTerminalOutput::finish(std::string_view restore) {
  WriteTally tally;
  const bool written =
      restore.empty() || writeAll(fd_, restore, WriteHooks{}, tally) == WriteEnd::Whole;
  bytesSent_ += tally.bytes;
  writeCalls_ += tally.calls;
  // Restored once; a signal from here on has nothing to put right.
  setRestoreSequence({});
  if (!written) reportOutputLoss(errno);
}
