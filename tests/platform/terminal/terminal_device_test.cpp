#include "platform/terminal/terminal_device.h"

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
#include "platform/posix/posix_terminal_output.h"
#include "platform/posix/terminal_on_pty.h"
#include "platform/posix/terminal_signals.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "run/application.h"
#include "support/occurrences.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/test_case_name.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};
constexpr std::string_view kClearScreen = "\x1b[2J";

std::int16_t consoleRows(int players) {
  return static_cast<std::int16_t>(3 * players + 28);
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

INSTANTIATE_TEST_SUITE_P(OneToSixPlayers, WholeGameOnATerminal, ::testing::Range(1, 7),
                         [](const auto& info) { return playerCountName(info.param); });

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
  // Escape sequences typed are keys of no meaning: neither shown nor taken.
  const std::vector<std::string> names = {
      "Ann\x1b]2;PWN\x07",
      "B\x1b]52;c;aGk=\x07ob",
      "\x1b[41m\x1b[2JCyd",
      "\x9b"
      "31m\x9bH",
      "Jos\xc3\xa9",
      "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e",
  };
  TerminalGame game(kTerminal, gameScript(6, 3, names));
  const RunOutcome run = game.play();
  EXPECT_EQ(game.device().firstDifference(), "");
  EXPECT_TRUE(game.device().scriptUsedUp());
  EXPECT_EQ(game.device().emulator().title(), "Tenvale Bowling!");
  const std::vector<std::string> taken = {"Ann", "Bob", "Cyd", names[3], names[4], names[5]};
  for (std::size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(run.game.players[i].name, taken[i]);
  }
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
    TerminalDevice device(std::make_unique<PosixTerminalOutput>(pty.terminal()));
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
      TerminalDevice device(std::make_unique<PosixTerminalOutput>(pty.terminal()));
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
  TerminalDevice device(std::make_unique<PosixTerminalOutput>(pty.terminal()));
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
