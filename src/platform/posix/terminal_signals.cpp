#include "platform/posix/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>

namespace {

// Restore bytes are a few short sequences; this leaves ample room.
constexpr std::size_t kRestoreCapacity = 128;
// CAN: a terminal that is inside a control sequence drops it and goes back to
// plain text, so the restore that follows is read as meant.
constexpr char kCancelSequence = '\x18';

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::size_t kHandledCount = sizeof kHandledSignals / sizeof kHandledSignals[0];

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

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
// The self-pipe that wakes a wait for input when a repaint is requested.
std::atomic<int> wakeReadFd{-1};
std::atomic<int> wakeWriteFd{-1};

struct sigaction previousActions[kHandledCount];
bool installed = false;

void writeFromHandler(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

void writeRestore() {
  const int fd = restoreFd.load();
  if (fd < 0) return;
  if (outputInProgress.load()) writeFromHandler(fd, &kCancelSequence, 1);
  const RestoreBytes& restore = restoreCopies[currentRestore.load()];
  writeFromHandler(fd, restore.bytes, restore.length);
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

void wake() {
  const int fd = wakeWriteFd.load();
  if (fd < 0) return;
  const char byte = 0;
  // Full means a wake-up is already waiting.
  [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
}

void onEnd(int signal) {
  const int savedErrno = errno;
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

void drainWakeUps(int fd) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

bool isEnding(int signal) {
  for (const int ending : kEndingSignals) {
    if (ending == signal) return true;
  }
  return false;
}

}  // namespace

void installTerminalSignals(int outputFd) {
  if (installed) return;
  int wakeFds[2];
  if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeReadFd.store(wakeFds[0]);
    wakeWriteFd.store(wakeFds[1]);
  }
  restoreFd.store(outputFd);
  for (std::size_t i = 0; i < kHandledCount; ++i) {
    const int signal = kHandledSignals[i];
    sigaction(signal, nullptr, &previousActions[i]);
    // A signal the program was started to ignore (nohup, a background job)
    // stays ignored.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    if (isEnding(signal)) {
      setAction(signal, onEnd);
    } else if (signal == SIGTSTP) {
      setAction(signal, onStop);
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

void setRestoreSequence(std::string_view bytes) {
  const int next = 1 - currentRestore.load();
  RestoreBytes& copy = restoreCopies[next];
  copy.length = std::min(bytes.size(), kRestoreCapacity);
  bytes.copy(copy.bytes, copy.length);
  currentRestore.store(next);
}

void setOutputInProgress(bool inProgress) {
  outputInProgress.store(inProgress);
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

bool waitForInput(int fd) {
  const int wakeFd = wakeReadFd.load();
  if (wakeFd < 0) return true;
  pollfd watched[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
  // Only a signal ends the wait without input, so the caller cannot spin.
  const int ready = ::poll(watched, 2, -1);
  if (ready < 0 && errno != EINTR) return true;
  if (ready < 0 || watched[1].revents != 0) {
    drainWakeUps(wakeFd);
    return false;
  }
  // Input, an error or a hang-up: the read tells which.
  return true;
}
