#include "platform/posix/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "console/keyboard_input.h"
#include "game/application.h"
#include "platform/posix/terminal_signals.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};
constexpr int kWaitMilliseconds = 2000;
constexpr int kLineFeedWaitMilliseconds = 10;
constexpr char kEndOfInput = '\x04';
constexpr std::string_view kClearScreen = "\x1b[2J";

std::int16_t consoleRows(int players) {
  return static_cast<std::int16_t>(3 * players + 28);
}

// A pseudo-terminal: the device draws on its terminal side, and the test is the
// user on the other side, typing and reading what reaches the screen. The line
// discipline between them is the kernel's, with its echo.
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
      if (::poll(&watched, 1, kWaitMilliseconds) <= 0) break;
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
// byte that reached the screen, the tty's echo included, must show the model.
// At each flush the user types the next line of the script.
class CheckedDevice : public TerminalDevice {
 public:
  CheckedDevice(Pty& pty, Coord size, std::vector<std::string> script)
      : TerminalDevice(pty.terminal(), pty.terminal()),
        pty_(pty),
        emulator_(size),
        script_(std::move(script)) {}

  void flush() override {
    const std::uint64_t writesBefore = writeCalls();
    TerminalDevice::flush();
    mostWritesPerFlush_ = std::max(mostWritesPerFlush_, writeCalls() - writesBefore);
    check("flush " + std::to_string(flushes_));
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

  void echoInput(std::string_view typed) override {
    catchUp();
    TerminalDevice::echoInput(typed);
  }

  // Lines typed at once at each flush, instead of one.
  void setLinesPerFlush(std::size_t lines) { linesPerFlush_ = lines; }
  void resizeAt(int flush, Coord size) { resizes_[flush] = size; }

  const std::string& firstDifference() const { return firstDifference_; }
  const std::string& shown() const { return shown_; }
  VtermScreen& emulator() { return emulator_; }
  int flushes() const { return flushes_; }
  std::uint64_t mostWritesPerFlush() const { return mostWritesPerFlush_; }
  bool scriptUsedUp() const { return next_ == script_.size(); }

 private:
  void typeNextLines() {
    std::string typed;
    for (std::size_t i = 0; i < linesPerFlush_ && next_ < script_.size(); ++i) {
      typed += script_[next_++] + '\n';
    }
    if (typed.empty()) {
      // Past the script the input ends, so a game that asks more cannot hang.
      pty_.type(std::string(1, kEndOfInput));
      return;
    }
    // The echo as the line discipline writes it, before the tty adds its '\r's.
    echoOwed_ += terminalEcho(typed).size() -
                 static_cast<std::size_t>(std::count(typed.begin(), typed.end(), '\n'));
    pty_.type(typed);
  }

  // Takes what the device wrote and the tty echoed so far into the emulator.
  void catchUp() {
    const std::uint64_t owed = bytesSent() + echoOwed_ - taken_;
    const std::string bytes = pty_.take(owed);
    const auto lineFeeds = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    taken_ += bytes.size() - lineFeeds;
    shown_ += bytes;
    emulator_.feed(bytes);
    if (bytes.size() - lineFeeds != owed && firstDifference_.empty()) {
      firstDifference_ = "missing bytes at flush " + std::to_string(flushes_);
    }
  }

  void check(const std::string& when) {
    catchUp();
    const std::string difference = emulator_.differenceFrom(model(), viewTop());
    if (!difference.empty() && firstDifference_.empty())
      firstDifference_ = when + ":\n" + difference;
  }

  Pty& pty_;
  VtermScreen emulator_;
  std::vector<std::string> script_;
  std::size_t next_ = 0;
  std::size_t linesPerFlush_ = 1;
  std::map<int, Coord> resizes_;
  std::uint64_t echoOwed_ = 0;
  std::uint64_t taken_ = 0;
  std::string shown_;
  std::string firstDifference_;
  int flushes_ = 0;
  std::uint64_t mostWritesPerFlush_ = 0;
};

// Installs a checked device on a fresh pty as the console and the pty as the
// keyboard, as the program does on a terminal, and puts everything back after.
class TerminalGame {
 public:
  TerminalGame(Coord size, std::vector<std::string> script)
      : pty_(size), keyboard_(pty_.terminal()), savedKeyboard_(std::cin.rdbuf()) {
    auto device = std::make_unique<CheckedDevice>(pty_, size, std::move(script));
    device_ = device.get();
    installConsoleDevice(std::move(device));
    std::cin.rdbuf(&keyboard_);
    std::cin.clear();
  }
  ~TerminalGame() {
    std::cin.rdbuf(savedKeyboard_);
    std::cin.clear();
    installConsoleDevice(nullptr);
  }
  TerminalGame(const TerminalGame&) = delete;
  TerminalGame& operator=(const TerminalGame&) = delete;

  void play() {
    Application application;
    application.initialize();
    application.run();
  }
  CheckedDevice& device() { return *device_; }

 private:
  ScopedLocale locale_{kUtf8Locale};
  Pty pty_;
  KeyboardInput keyboard_;
  std::streambuf* savedKeyboard_;
  CheckedDevice* device_ = nullptr;
};

int occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class WholeGameOnATerminal : public ::testing::TestWithParam<int> {};

TEST_P(WholeGameOnATerminal, ShowsTheModelAfterEveryFlushInOneWriteWithOneClear) {
  const int players = GetParam();
  TerminalGame game(kTerminal, gameScript(players, 11u * players));
  game.play();
  CheckedDevice& device = game.device();
  // The program's last flush: the answer to the last question stays on its
  // row, and the cursor waits at the start of the next.
  device.flush();
  EXPECT_EQ(device.firstDifference(), "");
  const int questionRow = 3 * players + 25;
  EXPECT_EQ(device.emulator().rowText(questionRow).substr(0, 32),
            " Would you like to play again? n");
  EXPECT_EQ(device.emulator().cursor(), (Coord{0, static_cast<std::int16_t>(questionRow + 1)}));
  EXPECT_TRUE(device.scriptUsedUp());
  EXPECT_GT(device.flushes(), 20);
  EXPECT_EQ(device.mostWritesPerFlush(), 1u);
  // Only the very first update clears: every later one draws just the changes.
  EXPECT_EQ(occurrences(device.shown(), kClearScreen), 1);
  EXPECT_EQ(device.model().size(), (Coord{84, static_cast<std::int16_t>(consoleRows(players))}));
  EXPECT_EQ(device.emulator().title(), "Tenvale Bowling!");
  EXPECT_EQ(device.emulator().titlesSet(), 1);
}

INSTANTIATE_TEST_SUITE_P(OneToSixPlayers, WholeGameOnATerminal, ::testing::Range(1, 7));

// The console keeps its size on any terminal; a smaller one shows the rows
// that hold the cursor, so the last question and its answer stay in view.
TEST(TerminalDevice, TerminalsOfOtherSizesKeepTheConsoleAndShowTheRowsOfTheCursor) {
  constexpr int kPlayers = 3;
  const std::vector<Coord> sizes = {{80, 24},  {60, 20}, {84, 37}, {100, 50},
                                    {200, 60}, {20, 12}, {1, 1},   {3, 2}};
  for (const Coord size : sizes) {
    SCOPED_TRACE(std::to_string(size.column) + " x " + std::to_string(size.row));
    TerminalGame game(size, gameScript(kPlayers, 5));
    game.play();
    CheckedDevice& device = game.device();
    device.flush();
    EXPECT_EQ(device.firstDifference(), "");
    EXPECT_EQ(device.model().size(), (Coord{84, consoleRows(kPlayers)}));
    const int questionRow = 3 * kPlayers + 25;
    const int answeredRow = questionRow + 1;
    EXPECT_EQ(device.viewTop(), std::max(0, answeredRow - size.row + 1));
    if (size.row >= 2 && size.column >= 32) {
      EXPECT_EQ(device.emulator().rowText(questionRow - device.viewTop()).substr(0, 32),
                " Would you like to play again? n");
    }
  }
}

TEST(TerminalDevice, HostileAndUtf8NamesShowSafelyAndLeaveTheTitleAlone) {
  // Each typed through the kernel's line discipline; no line-editing or signal keys.
  const std::vector<std::string> names = {
      "\x1b]2;PWN\x07",
      "\x1b]52;c;aGk=\x07",
      "\x1b[41m\x1b[2J",
      "\x9b"
      "31m\x9bH",
      "Jos\xc3\xa9",
      "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e",
  };
  TerminalGame game(kTerminal, gameScript(6, 3, names));
  game.play();
  EXPECT_EQ(game.device().firstDifference(), "");
  EXPECT_TRUE(game.device().scriptUsedUp());
  EXPECT_EQ(game.device().emulator().title(), "Tenvale Bowling!");
}

TEST(TerminalDevice, LinesTypedAheadAreRepaintedWhereTheConsoleEchoesThem) {
  for (const std::size_t lines : {2u, 3u, 7u}) {
    SCOPED_TRACE(std::to_string(lines) + " lines at a time");
    TerminalGame game(kTerminal, gameScript(2, 9));
    game.device().setLinesPerFlush(lines);
    game.play();
    EXPECT_EQ(game.device().firstDifference(), "");
    EXPECT_TRUE(game.device().scriptUsedUp());
    // Redrawn in place: the screen never goes blank for it.
    EXPECT_EQ(occurrences(game.device().shown(), kClearScreen), 1);
  }
}

TEST(TerminalDevice, AResizeWhileAQuestionWaitsRepaintsAtOnce) {
  TerminalGame game(kTerminal, gameScript(4, 2));
  const std::vector<Coord> sizes = {{60, 20}, {84, 46}, {120, 60}, {30, 10}, {84, 46}, {84, 30}};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    game.device().resizeAt(10 + 7 * static_cast<int>(i), sizes[i]);
  }
  game.play();
  EXPECT_EQ(game.device().firstDifference(), "");
  EXPECT_TRUE(game.device().scriptUsedUp());
  // Resizes never resize the console.
  EXPECT_EQ(game.device().model().size(), (Coord{84, consoleRows(4)}));
}

// Reads the next line the user typed, as the keyboard does, and hands it to
// the device as echo.
void readLineInto(CheckedDevice& device, int terminal) {
  char line[256];
  const ssize_t got = ::read(terminal, line, sizeof line);
  ASSERT_GT(got, 0);
  device.echoInput(std::string_view(line, static_cast<std::size_t>(got)));
}

TEST(TerminalDevice, TheEchoOfALineTypedAheadIsNotTakenAsShownAtTheCursor) {
  ScopedLocale locale(kUtf8Locale);
  Pty pty(kTerminal);
  // Both lines typed at the first question, before the first is read.
  CheckedDevice device(pty, kTerminal, {"ab", "cd"});
  device.setLinesPerFlush(2);
  device.setCursorPosition({0, 2});
  device.writeText(" First question? ");
  device.flush();
  readLineInto(device, pty.terminal());
  device.writeText(" Second question? ");
  device.flush();
  readLineInto(device, pty.terminal());
  device.flush();
  EXPECT_EQ(device.firstDifference(), "");
  EXPECT_EQ(device.emulator().rowText(2).substr(0, 19), " First question? ab");
  EXPECT_EQ(device.emulator().rowText(3).substr(0, 21), " Second question? cd ");
}

struct EchoCase {
  const char* name;
  tcflag_t on;
  tcflag_t off;
  bool otherInput;
  bool echoed;
};

TEST(TerminalDevice, TypedLinesReachTheModelOnlyWhenTheTerminalItselfEchoesThem) {
  const std::vector<EchoCase> cases = {
      {"canonical with echo", ICANON | ECHO, 0, false, true},
      {"echo off", ICANON, ECHO, false, false},
      {"not canonical", ECHO, ICANON, false, false},
      {"input from another terminal", ICANON | ECHO, 0, true, false},
  };
  for (const EchoCase& test : cases) {
    SCOPED_TRACE(test.name);
    Pty pty(kTerminal);
    Pty other(kTerminal);
    pty.setLocalModes(test.on, test.off);
    TerminalDevice device(pty.terminal(), test.otherInput ? other.terminal() : pty.terminal());
    device.setCursorPosition({5, 2});
    device.echoInput("abc\n");
    EXPECT_EQ(device.model().rowText(2).substr(5, 3), test.echoed ? "abc" : "   ");
    EXPECT_EQ(device.model().cursor(), test.echoed ? (Coord{0, 3}) : (Coord{5, 2}));
  }
}

TEST(TerminalDevice, InputFromAPipeIsNeverEchoedIntoTheModel) {
  Pty pty(kTerminal);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  {
    TerminalDevice device(pty.terminal(), pipeFds[0]);
    device.echoInput("abc\n");
    EXPECT_EQ(device.model().cursor(), (Coord{0, 0}));
    EXPECT_EQ(device.model().trimmedRowText(0), "");
  }
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
}

struct SizeCase {
  int columns;
  int rows;
  Coord taken;  // 0 x 0 for unknown
};

// The console starts as large as the terminal; whatever the terminal's size,
// the largest window is no limit to the console the game asks for.
TEST(TerminalDevice, AbsurdTerminalSizesCountAsUnknownAndTheConsoleStartsAt80By24) {
  const std::vector<SizeCase> cases = {
      {0, 0, {0, 0}},      {0, 24, {0, 0}},          {80, 0, {0, 0}},      {40000, 50, {0, 0}},
      {50, 40000, {0, 0}}, {32767, 20, {32767, 20}}, {100, 40, {100, 40}}, {1, 1, {1, 1}},
  };
  for (const SizeCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.columns) + " x " + std::to_string(test.rows));
    Pty pty(kTerminal);
    pty.setSize(test.columns, test.rows);
    TerminalDevice device(pty.terminal(), pty.terminal());
    EXPECT_EQ(device.largestWindowSize(), (Coord{32767, 32767}));
    const bool known = test.taken.column > 0;
    EXPECT_EQ(device.model().size(), known ? test.taken : (Coord{80, 24}));
  }
}

// What the screen shows once the device is gone: default colours for what
// comes next, the cursor visible, at the start of a row of its own.
struct EndCase {
  const char* name;
  const char* text;
  Coord cursorAfter;
};

TEST(TerminalDevice, EndingLeavesDefaultColoursAVisibleCursorAndAFreshRow) {
  const std::vector<EndCase> cases = {
      {"mid-row, in yellow", " Would you like to play again? ", {0, 4}},
      {"at the start of a row", " Would you like to play again? y\n", {0, 4}},
  };
  for (const EndCase& test : cases) {
    SCOPED_TRACE(test.name);
    ScopedLocale locale(kUtf8Locale);
    Pty pty(kTerminal);
    VtermScreen emulator(kTerminal);
    {
      TerminalDevice device(pty.terminal(), pty.terminal());
      device.setCursorPosition({0, 3});
      device.setTextAttribute(0x1E);
      device.writeText(test.text);
    }
    emulator.feed(pty.takeRest());
    EXPECT_EQ(emulator.rowText(3).substr(0, 30), " Would you like to play again?");
    EXPECT_EQ(emulator.cursor(), test.cursorAfter);
    EXPECT_TRUE(emulator.cursorVisible());
    emulator.feed("$");
    EXPECT_EQ(emulator.cell(test.cursorAfter).foreground, kVtermDefaultColour);
    EXPECT_EQ(emulator.cell(test.cursorAfter).background, kVtermDefaultColour);
  }
}

TEST(TerminalDevice, AClosedTerminalStopsTheOutputWithoutRetrying) {
  Pty pty(kTerminal);
  TerminalDevice device(pty.terminal(), pty.terminal());
  pty.hangUp();
  device.writeText("lost");
  device.flush();
  EXPECT_FALSE(device.connected());
  const std::uint64_t writes = device.writeCalls();
  device.writeText("more");
  device.flush();
  EXPECT_EQ(device.writeCalls(), writes);
  // A resize still takes its request, or the keyboard's wait would spin on it.
  requestRepaint();
  device.flush();
  EXPECT_FALSE(takeRepaintRequest());
}

}  // namespace
