#include "platform/posix/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <string_view>

#include "platform/posix/write_all.h"

namespace {

// Restore bytes are a few short sequences; this leaves ample room.
constexpr std::size_t kRestoreCapacity = 128;
// CAN: a terminal that is inside a control sequence drops it and goes back to
// plain text, so the restore that follows is read as meant.
constexpr char kCancelSequence = '\x18';

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Faults end the program too; their handlers are put in only where nothing
// else (a debugger, a sanitizer) has one, so that its report still comes.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};
constexpr int kHandledSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH,
                                   SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGABRT, SIGSYS};
constexpr std::size_t kHandledCount = sizeof kHandledSignals / sizeof kHandledSignals[0];
// The program's own descriptors stay clear of standard input, output and error.
constexpr int kFirstOwnDescriptor = 3;

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<unsigned>::is_always_lock_free);

struct RestoreBytes {
  char bytes[kRestoreCapacity] = {};
  std::size_t length = 0;
};

// Two copies: the handlers read the one `currentRestore` names while the
// program fills the other, so a handler never sees a half-written copy.
RestoreBytes restoreCopies[2];
std::atomic<int> currentRestore{0};
std::atomic<bool> outputInProgress{false};
std::atomic<bool> repaintPending{false};
std::atomic<int> restoreFd{-1};
// Counts the restores written; after a stop the program goes on from a
// terminal that was given back its title and colours.
std::atomic<unsigned> restoresWritten{0};
// The self-pipe that wakes a wait for input when a repaint is requested.
std::atomic<int> wakeReadFd{-1};
std::atomic<int> wakeWriteFd{-1};

// The keyboard's settings as the program found them and as it reads keys;
// written before `keyboardFd` names the terminal they belong to.
termios originalKeyboard = {};
termios rawKeyboard = {};
std::atomic<int> keyboardFd{-1};
// Continued in the background, where setting the keyboard would stop us again.
std::atomic<bool> rawModeOwed{false};

// An ending signal held back while the program owes work before it ends; 0
// for none. The program's flow does the work and ends.
std::atomic<bool> endingDeferred{false};
std::atomic<int> deferredSignal{0};
void (*beforeDeferredEnd)() = nullptr;
bool endingNow = false;

struct sigaction previousActions[kHandledCount];
bool installed = false;

void restoreKeyboard() {
  const int fd = keyboardFd.load();
  if (fd >= 0) ::tcsetattr(fd, TCSANOW, &originalKeyboard);
}

bool inForeground(int fd) {
  return ::tcgetpgrp(fd) == ::getpgrp();
}

void setRawKeyboardIfForeground() {
  const int fd = keyboardFd.load();
  if (fd < 0) return;
  if (inForeground(fd)) {
    ::tcsetattr(fd, TCSANOW, &rawKeyboard);
    rawModeOwed.store(false);
  } else {
    rawModeOwed.store(true);
  }
}

// The restore waits this long at most for a terminal that takes nothing (a
// hung emulator); then it is given up, and the program goes on its way out.
constexpr int kRestoreWaitMilliseconds = 250;
// When the restore being written is given up; the handlers write one at a time.
timespec restoreDeadline = {};

long millisecondsUntil(const timespec& deadline) {
  timespec now = {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
}

bool waitForRoomBriefly(int fd) {
  const long left = millisecondsUntil(restoreDeadline);
  if (left <= 0) return false;
  pollfd watched = {fd, POLLOUT, 0};
  return ::poll(&watched, 1, static_cast<int>(left)) > 0 || errno == EINTR;
}

// Writes the restore without blocking: output the user paused (Ctrl-S) is
// resumed first, as the shell after us needs it, and a terminal that takes
// nothing holds the restore only for a moment. Every call is safe in a handler.
void writeRestoreBriefly(int fd) {
  if (inForeground(fd)) ::tcflow(fd, TCOON);
  ::clock_gettime(CLOCK_MONOTONIC, &restoreDeadline);
  restoreDeadline.tv_sec += kRestoreWaitMilliseconds / 1000;
  restoreDeadline.tv_nsec += (kRestoreWaitMilliseconds % 1000) * 1000000L;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  constexpr WriteHooks kBrief{waitForRoomBriefly, nullptr};
  WriteTally tally;
  bool written = true;
  if (outputInProgress.load()) {
    written = writeAll(fd, std::string_view(&kCancelSequence, 1), kBrief, tally) == WriteEnd::Whole;
  }
  const RestoreBytes& restore = restoreCopies[currentRestore.load()];
  if (written) writeAll(fd, std::string_view(restore.bytes, restore.length), kBrief, tally);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags);
}

void writeRestore() {
  restoreKeyboard();
  const int fd = restoreFd.load();
  if (fd < 0) return;
  writeRestoreBriefly(fd);
  restoresWritten.fetch_add(1);
}

void setAction(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait for input returns, so a repaint is not held up.
  action.sa_flags = 0;
  sigaction(signal, &action, nullptr);
}

void raiseWithDefaultAction(int signal) {
  setAction(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

template <std::size_t N>
bool isOneOf(int signal, const int (&signals)[N]) {
  for (const int listed : signals) {
    if (listed == signal) return true;
  }
  return false;
}

void wake() {
  const int fd = wakeWriteFd.load();
  if (fd < 0) return;
  const char byte = 0;
  // Full means a wake-up is already waiting.
  [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
}

void onEnd(int signal) {
  const int savedErrno = errno;
  if (endingDeferred.load() && isOneOf(signal, kEndingSignals)) {
    int none = 0;
    deferredSignal.compare_exchange_strong(none, signal);
    wake();
    errno = savedErrno;
    return;
  }
  writeRestore();
  raiseWithDefaultAction(signal);
  errno = savedErrno;
}

void onStop(int signal) {
  const int savedErrno = errno;
  writeRestore();
  raiseWithDefaultAction(signal);
  // Continued: the shell has drawn over the screen meanwhile.
  setAction(signal, onStop);
  setRawKeyboardIfForeground();
  repaintPending.store(true);
  wake();
  errno = savedErrno;
}

void onRepaint(int) {
  const int savedErrno = errno;
  repaintPending.store(true);
  wake();
  errno = savedErrno;
}

// Also after a stop we did not see (SIGSTOP), which left the keyboard as it was.
void onContinue(int) {
  const int savedErrno = errno;
  setRawKeyboardIfForeground();
  repaintPending.store(true);
  wake();
  errno = savedErrno;
}

void drainWakeUps(int fd) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

// Moves a descriptor of our own above standard error, keeping its flags.
int awayFromStandardStreams(int fd) {
  if (fd >= kFirstOwnDescriptor) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstOwnDescriptor);
  ::close(fd);
  return moved;
}

// On the program's own flow: the work owed, the terminal put back, and the
// end the held-back signal would have brought.
void endIfDeferred() {
  const int signal = deferredSignal.load();
  if (signal == 0 || endingNow) return;
  endingNow = true;
  void (*work)() = beforeDeferredEnd;
  beforeDeferredEnd = nullptr;
  if (work != nullptr) work();
  endingDeferred.store(false);
  writeRestore();
  raiseWithDefaultAction(signal);
}

}  // namespace

void installTerminalSignals(int outputFd) {
  if (installed) return;
  int wakeFds[2];
  if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0) {
    // With standard input closed the pipe would take descriptor 0, and the
    // keyboard would wait on it.
    const int readFd = awayFromStandardStreams(wakeFds[0]);
    const int writeFd = awayFromStandardStreams(wakeFds[1]);
    if (readFd >= 0 && writeFd >= 0) {
      wakeReadFd.store(readFd);
      wakeWriteFd.store(writeFd);
    } else {
      if (readFd >= 0) ::close(readFd);
      if (writeFd >= 0) ::close(writeFd);
    }
  }
  restoreFd.store(outputFd);
  for (std::size_t i = 0; i < kHandledCount; ++i) {
    const int signal = kHandledSignals[i];
    sigaction(signal, nullptr, &previousActions[i]);
    // A signal the program was started to ignore (nohup, a background job)
    // stays ignored.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    const bool custom =
        (previousActions[i].sa_flags & SA_SIGINFO) != 0 || previousActions[i].sa_handler != SIG_DFL;
    if (isOneOf(signal, kFaultSignals)) {
      if (!custom) setAction(signal, onEnd);
    } else if (isOneOf(signal, kEndingSignals)) {
      setAction(signal, onEnd);
    } else if (signal == SIGTSTP) {
      setAction(signal, onStop);
    } else if (signal == SIGCONT) {
      setAction(signal, onContinue);
    } else {
      setAction(signal, onRepaint);
    }
  }
  installed = true;
}

void removeTerminalSignals() {
  if (!installed) return;
  for (std::size_t i = 0; i < kHandledCount; ++i) {
    sigaction(kHandledSignals[i], &previousActions[i], nullptr);
  }
  restoreFd.store(-1);
  const int readFd = wakeReadFd.exchange(-1);
  const int writeFd = wakeWriteFd.exchange(-1);
  if (readFd >= 0) ::close(readFd);
  if (writeFd >= 0) ::close(writeFd);
  repaintPending.store(false);
  installed = false;
}

void restoreTerminalNow() {
  writeRestore();
}

void setRestoreSequence(std::string_view bytes) {
  const int next = 1 - currentRestore.load();
  RestoreBytes& copy = restoreCopies[next];
  copy.length = std::min(bytes.size(), kRestoreCapacity);
  bytes.copy(copy.bytes, copy.length);
  currentRestore.store(next);
}

void deferEndingSignals(void (*beforeEnd)()) {
  if (endingNow) return;
  beforeDeferredEnd = beforeEnd;
  endingDeferred.store(beforeEnd != nullptr);
  if (beforeEnd == nullptr) endIfDeferred();
}

void deferEndingSignalsOrEndNow(void (*beforeEnd)()) {
  if (endingNow) return;
  beforeDeferredEnd = beforeEnd;
  endingDeferred.store(beforeEnd != nullptr);
  endIfDeferred();
}

void setOutputInProgress(bool inProgress) {
  outputInProgress.store(inProgress);
}

unsigned restoreWriteCount() {
  return restoresWritten.load();
}

bool takeRepaintRequest() {
  return repaintPending.exchange(false);
}

bool repaintRequested() {
  return repaintPending.load();
}

void requestRepaint() {
  repaintPending.store(true);
  wake();
}

void setKeyboardModes(int fd, const termios& original, const termios& raw) {
  keyboardFd.store(-1);
  originalKeyboard = original;
  rawKeyboard = raw;
  rawModeOwed.store(false);
  keyboardFd.store(fd);
}

int keyboardModesTerminal() {
  return keyboardFd.load();
}

void putBackKeyboardModes() {
  restoreKeyboard();
  clearKeyboardModes();
}

void clearKeyboardModes() {
  keyboardFd.store(-1);
  rawModeOwed.store(false);
}

void settleKeyboardMode() {
  if (rawModeOwed.load()) setRawKeyboardIfForeground();
}

namespace {

// Waits for `events` on `fd`, a wake-up, an error on `watchedOutput`, or the
// time to pass.
Readiness waitFor(int fd, short events, int timeoutMilliseconds, int watchedOutput = -1) {
  endIfDeferred();
  const int wakeFd = wakeReadFd.load();
  // Asked for no events, an output reports only its errors and hang-ups.
  pollfd watched[3] = {{fd, events, 0}, {wakeFd, POLLIN, 0}, {watchedOutput, 0, 0}};
  const int ready = ::poll(watched, 3, timeoutMilliseconds);
  if (ready == 0) return Readiness::TimedOut;
  if (ready < 0 && errno != EINTR) return Readiness::Ready;
  // Interrupted, or woken: a handler may have asked for a repaint.
  if (ready < 0 || watched[1].revents != 0) {
    if (wakeFd >= 0) drainWakeUps(wakeFd);
    endIfDeferred();
    return Readiness::Woken;
  }
  if (watched[0].revents == 0 && watched[2].revents != 0) return Readiness::OutputGone;
  // Ready, an error or a hang-up: the read or write tells which.
  return Readiness::Ready;
}

}  // namespace

Readiness waitForInput(int fd, int timeoutMilliseconds, int watchedOutput) {
  return waitFor(fd, POLLIN, timeoutMilliseconds, watchedOutput);
}

Readiness waitForOutput(int fd) {
  return waitFor(fd, POLLOUT, -1);
}
