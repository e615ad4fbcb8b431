#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/posix/posix_terminal_input.h"
#include "platform/posix/posix_terminal_output.h"
#include "platform/posix/terminal_signals.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "run/application.h"
#include "support/scoped_locale.h"
#include "support/standard_input.h"
#include "support/vterm_screen.h"

// The terminal device and the keyboard on a real pseudo-terminal, the test as
// the user on the other side of it.

inline constexpr int kPtyWaitMilliseconds = 2000;
inline constexpr int kLineFeedWaitMilliseconds = 10;
inline constexpr char kEndOfInput = '\x04';

// A pseudo-terminal: the device draws on its terminal side, and the test is the
// user on the other side, typing and reading what reaches the screen. The line
// discipline between them is the kernel's.
class Pty {
 public:
  explicit Pty(Coord size) {
    winsize window = {static_cast<unsigned short>(size.row),
                      static_cast<unsigned short>(size.column), 0, 0};
    if (::openpty(&user_, &terminal_, nullptr, nullptr, &window) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    ::fcntl(user_, F_SETFL, O_NONBLOCK);
  }
  ~Pty() {
    if (user_ >= 0) ::close(user_);
    if (terminal_ >= 0) ::close(terminal_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int terminal() const { return terminal_; }

  // The window's size as a terminal window sets it; 0 stands for unset.
  void setSize(int columns, int rows) {
    winsize window = {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0,
                      0};
    ::ioctl(terminal_, TIOCSWINSZ, &window);
  }

  void setLocalModes(tcflag_t on, tcflag_t off) {
    termios mode = {};
    ::tcgetattr(terminal_, &mode);
    mode.c_lflag = (mode.c_lflag | on) & ~off;
    ::tcsetattr(terminal_, TCSANOW, &mode);
  }

  void type(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(user_, bytes.data(), bytes.size());
      if (written <= 0) {
        ADD_FAILURE() << "could not type";
        return;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // What reached the screen of `count` bytes written to it. The tty turns each
  // '\n' into "\r\n" on the way, so the bytes that arrive are `count` and one
  // more for each line feed among them. Fewer only if they never come.
  std::string take(std::size_t count) {
    std::string bytes;
    char chunk[4096];
    std::size_t lineFeeds = 0;
    while (bytes.size() < count + lineFeeds) {
      pollfd watched = {user_, POLLIN, 0};
      if (::poll(&watched, 1, kPtyWaitMilliseconds) <= 0) break;
      const std::size_t wanted = std::min(sizeof chunk, count + lineFeeds - bytes.size());
      const ssize_t got = ::read(user_, chunk, wanted);
      if (got <= 0) break;
      const std::string_view arrived(chunk, static_cast<std::size_t>(got));
      lineFeeds += static_cast<std::size_t>(std::count(arrived.begin(), arrived.end(), '\n'));
      bytes += arrived;
    }
    // A '\r' at the end may be the tty's, with its '\n' right behind it.
    pollfd watched = {user_, POLLIN, 0};
    if (!bytes.empty() && bytes.back() == '\r' &&
        ::poll(&watched, 1, kLineFeedWaitMilliseconds) > 0) {
      char next = 0;
      if (::read(user_, &next, 1) == 1) bytes += next;
    }
    return bytes;
  }

  // Everything that reaches the screen until it has been quiet for a moment.
  std::string takeRest() {
    std::string bytes;
    char chunk[4096];
    pollfd watched = {user_, POLLIN, 0};
    while (::poll(&watched, 1, 100) > 0) {
      const ssize_t got = ::read(user_, chunk, sizeof chunk);
      if (got <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }

  // The terminal window closes.
  void hangUp() {
    ::close(user_);
    user_ = -1;
  }

 private:
  int user_ = -1;
  int terminal_ = -1;
};

// The terminal device, checked each time it flushes: a real emulator fed every
// byte that reached the screen must show the model. At each flush the user
// types the next line of the script.
class CheckedDevice : public TerminalDevice {
 public:
  CheckedDevice(Pty& pty, Coord size, std::vector<std::string> script)
      : TerminalDevice(std::make_unique<PosixTerminalOutput>(pty.terminal())),
        pty_(pty),
        emulator_(size),
        script_(std::move(script)) {}

  // What one flush left on the screen.
  struct Shot {
    int viewTop = 0;
    int viewLeft = 0;
    std::uint64_t bytes = 0;
    // The model's cursor in the window, and the emulator's cursor visible there.
    bool cursorShown = false;
  };

  void flush() override {
    const std::uint64_t writesBefore = writeCalls();
    const std::uint64_t bytesBefore = bytesSent();
    TerminalDevice::flush();
    mostWritesPerFlush_ = std::max(mostWritesPerFlush_, writeCalls() - writesBefore);
    check("flush " + std::to_string(flushes_));
    shots_.push_back({viewTop(), viewLeft(), bytesSent() - bytesBefore, cursorShown()});
    const auto action = actions_.find(flushes_);
    if (action != actions_.end()) {
      action->second();
      TerminalDevice::flush();
      check("action at flush " + std::to_string(flushes_));
    }
    const auto resize = resizes_.find(flushes_);
    if (resize != resizes_.end()) {
      // The window changes while the question waits: repainted at once.
      pty_.setSize(resize->second.column, resize->second.row);
      emulator_.resize(resize->second);
      requestRepaint();
      TerminalDevice::flush();
      check("resize at flush " + std::to_string(flushes_));
    }
    ++flushes_;
    typeNextLines();
  }

  // Lines typed at once at each flush, instead of one.
  void setLinesPerFlush(std::size_t lines) { linesPerFlush_ = lines; }
  void resizeAt(int flush, Coord size) { resizes_[flush] = size; }
  // Each entry of the script is typed as it is, with no line end added.
  void typeAsKeys() { asKeys_ = true; }
  // Done at that flush, before the next entry is typed; then flushed and checked.
  void at(int flush, std::function<void()> action) { actions_[flush] = std::move(action); }

  const std::string& firstDifference() const { return firstDifference_; }
  // One for each flush of the program's own.
  const std::vector<Shot>& shots() const { return shots_; }
  const std::string& shown() const { return shown_; }
  VtermScreen& emulator() { return emulator_; }
  int flushes() const { return flushes_; }
  std::uint64_t mostWritesPerFlush() const { return mostWritesPerFlush_; }
  bool scriptUsedUp() const { return next_ == script_.size(); }

  // Takes what reached the screen and holds the emulator against the model.
  void check(const std::string& when) {
    catchUp();
    const std::string difference = emulator_.differenceFrom(model(), viewTop(), viewLeft());
    if (!difference.empty() && firstDifference_.empty())
      firstDifference_ = when + ":\n" + difference;
  }

 private:
  void typeNextLines() {
    std::string typed;
    for (std::size_t i = 0; i < linesPerFlush_ && next_ < script_.size(); ++i) {
      typed += script_[next_++] + (asKeys_ ? "" : "\n");
    }
    if (typed.empty()) {
      // Past the script the input ends, so a game that asks more cannot hang.
      pty_.type(std::string(1, kEndOfInput));
      return;
    }
    pty_.type(typed);
  }

  bool cursorShown() const {
    const Coord cursor = model().cursor();
    const int column = cursor.column - viewLeft();
    const int row = cursor.row - viewTop();
    return column >= 0 && column < emulator_.size().column && row >= 0 &&
           row < emulator_.size().row && emulator_.cursorVisible();
  }

  // Takes what the device wrote so far into the emulator.
  void catchUp() {
    const std::uint64_t owed = bytesSent() - taken_;
    const std::string bytes = pty_.take(owed);
    const auto lineFeeds = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    taken_ += bytes.size() - lineFeeds;
    shown_ += bytes;
    emulator_.feed(bytes);
    if (bytes.size() - lineFeeds != owed && firstDifference_.empty()) {
      firstDifference_ = "missing bytes at flush " + std::to_string(flushes_);
    }
  }

  Pty& pty_;
  VtermScreen emulator_;
  std::vector<std::string> script_;
  std::size_t next_ = 0;
  std::size_t linesPerFlush_ = 1;
  std::map<int, Coord> resizes_;
  std::map<int, std::function<void()>> actions_;
  bool asKeys_ = false;
  std::uint64_t taken_ = 0;
  std::string shown_;
  std::string firstDifference_;
  std::vector<Shot> shots_;
  int flushes_ = 0;
  std::uint64_t mostWritesPerFlush_ = 0;
};

// Installs a checked device on a fresh pty as the console and the pty as the
// keyboard, as the program does on a terminal, and puts everything back after.
class TerminalGame {
 public:
  TerminalGame(Coord size, std::vector<std::string> script) : pty_(size) {
    auto device = std::make_unique<CheckedDevice>(pty_, size, std::move(script));
    device_ = device.get();
    console_ = std::make_unique<TerminalDeviceConsole>(*device_);
    keyboard_ = std::make_unique<TerminalKeyboard>(
        std::make_unique<PosixTerminalInput>(pty_.terminal()), *console_, true);
    installConsoleDevice(std::move(device));
    input_.emplace(*keyboard_);
  }
  ~TerminalGame() { endSession(); }
  TerminalGame(const TerminalGame&) = delete;
  TerminalGame& operator=(const TerminalGame&) = delete;

  Pty& pty() { return pty_; }
  RunOutcome play() { return playWholeRun(); }
  // Ends the session as the program does at its end: the device's last bytes
  // go to the screen, and are returned. The device is gone after.
  std::string endSession() {
    input_.reset();
    keyboard_->release();
    installConsoleDevice(nullptr);
    device_ = nullptr;
    return pty_.takeRest();
  }
  CheckedDevice& device() { return *device_; }

 private:
  ScopedLocale locale_{kUtf8Locale};
  Pty pty_;
  std::unique_ptr<TerminalDeviceConsole> console_;
  std::unique_ptr<TerminalKeyboard> keyboard_;
  std::optional<StandardInputFrom> input_;
  CheckedDevice* device_ = nullptr;
};
