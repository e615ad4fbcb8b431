#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/terminal_on_pty.h"
#include "support/occurrences.h"
#include "support/scripted_game.h"
#include "support/test_case_name.h"

namespace {

constexpr Coord kSmallWindow{80, 24};
constexpr const char* kPageUp = "\x1b[5~";
constexpr const char* kPageDown = "\x1b[6~";
constexpr const char* kShiftUp = "\x1b[1;2A";
constexpr const char* kShiftDown = "\x1b[1;2B";
constexpr const char* kShiftLeft = "\x1b[1;2D";
constexpr const char* kShiftRight = "\x1b[1;2C";
constexpr const char* kCtrlLeft = "\x1b[1;5D";
constexpr const char* kCtrlRight = "\x1b[1;5C";
constexpr const char* kRxvtCtrlRight = "\x1bOc";
constexpr std::string_view kClearScreen = "\x1b[2J";
constexpr const char* kNames[] = {"Ann", "Bob", "Cleo", "Dmitri", "Eve", "Frank"};

// Each line of a script typed key by key, Enter after it, so that the
// screen is checked after every key.
std::vector<std::string> asKeys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    for (const char byte : line) keys.emplace_back(1, byte);
    keys.emplace_back("\r");
  }
  return keys;
}

int questionRowOfResults(int players) {
  return 3 * players + 25;
}

class ResultsInASmallWindow : public ::testing::TestWithParam<int> {};

// At the results of a game in 80 x 24 the final board is above the window:
// Page Up shows it, Page Down and then a typed key bring the question back.
// After every key the emulator shows the view of the model, and nothing is
// ever scrolled into the terminal's own scrollback.
TEST_P(ResultsInASmallWindow, PageUpShowsTheFinalBoardAndAKeyBringsTheQuestionBack) {
  const int players = GetParam();
  std::string plainShown;
  {
    TerminalGame plain(kSmallWindow, asKeys(gameScript(players, 7u * players)));
    plain.device().typeAsKeys();
    plain.play();
    plainShown = plain.device().shown();
  }
  std::vector<std::string> script = gameScript(players, 7u * players);
  ASSERT_EQ(script.back(), "n");
  script.pop_back();
  std::vector<std::string> keys = asKeys(script);
  const std::size_t firstViewKey = keys.size();
  for (const char* key : {kPageUp, kPageUp, kPageDown, kPageDown, kPageUp, "n", "\r"}) {
    keys.emplace_back(key);
  }
  TerminalGame game(kSmallWindow, keys);
  game.device().typeAsKeys();
  game.play();
  CheckedDevice& device = game.device();
  device.flush();
  ASSERT_EQ(device.firstDifference(), "");
  ASSERT_TRUE(device.scriptUsedUp());
  EXPECT_EQ(device.emulator().scrolledOff(), 0);
  EXPECT_EQ(occurrences(device.shown(), kClearScreen), 1);

  // The flush after key i is shot i + 1: the first flush comes before any key.
  const auto afterKey = [&](std::size_t key) { return device.shots().at(key + 1); };
  const int followingTop = questionRowOfResults(players) - kSmallWindow.row + 1;
  ASSERT_EQ(afterKey(firstViewKey - 1).viewTop, followingTop);
  EXPECT_TRUE(afterKey(firstViewKey - 1).cursorShown);

  const CheckedDevice::Shot up = afterKey(firstViewKey);
  EXPECT_EQ(up.viewTop, 0) << "the final board is one Page Up away";
  EXPECT_FALSE(up.cursorShown);
  EXPECT_EQ(afterKey(firstViewKey + 1).bytes, 0u) << "a view that cannot move sends nothing";
  // Page Down goes a window's height, as far as the console's last row, which
  // shows the question again.
  EXPECT_EQ(afterKey(firstViewKey + 2).viewTop, 3 * players + 28 - kSmallWindow.row);
  EXPECT_TRUE(afterKey(firstViewKey + 2).cursorShown);
  EXPECT_EQ(afterKey(firstViewKey + 3).bytes, 0u);
  EXPECT_EQ(afterKey(firstViewKey + 4).viewTop, 0);
  const CheckedDevice::Shot typed = afterKey(firstViewKey + 5);
  EXPECT_EQ(typed.viewTop, followingTop) << "a typed key brings the question back";
  EXPECT_TRUE(typed.cursorShown);

  // Up to the results, the game sent what it sends without the view keys.
  const std::size_t results = plainShown.rfind("play again?");
  ASSERT_NE(results, std::string::npos);
  EXPECT_EQ(device.shown().substr(0, results), plainShown.substr(0, results));
}

INSTANTIATE_TEST_SUITE_P(OneThreeAndSixPlayers, ResultsInASmallWindow, ::testing::Values(1, 3, 6),
                         [](const auto& info) { return playerCountName(info.param); });

TEST(ResultsInASmallWindow, TheFinalBoardShowsWholeAfterPageUp) {
  constexpr int kPlayers = 6;
  std::vector<std::string> script = gameScript(kPlayers, 3);
  script.pop_back();
  std::vector<std::string> keys = asKeys(script);
  keys.emplace_back(kPageUp);
  TerminalGame game(kSmallWindow, keys);
  game.device().typeAsKeys();
  game.device().at(static_cast<int>(keys.size()), [&] {
    const CheckedDevice& device = game.device();
    ASSERT_EQ(device.viewTop(), 0);
    // Every bowler's row of the board, and its closing line.
    for (int player = 0; player < kPlayers; ++player) {
      const int row = 3 + 3 * player;
      EXPECT_EQ(game.device().emulator().rowText(row).substr(0, 20),
                device.model().rowText(row).substr(0, 20));
      EXPECT_NE(device.model().rowText(row).find(kNames[player]), std::string::npos);
    }
    EXPECT_EQ(game.device().emulator().rowText(3 * kPlayers + 1).substr(0, 1), "`");
  });
  game.play();
  EXPECT_EQ(game.device().firstDifference(), "");
}

class NarrowWindow : public ::testing::TestWithParam<Coord> {};

// A long name and long refused answers typed key by key: the cursor is in
// view, and visible, after every key.
TEST_P(NarrowWindow, TheAnswerBeingTypedIsAlwaysInView) {
  const Coord window = GetParam();
  std::vector<std::string> lines = {"2", "Annabelle-Louise", "Bob",
                                    "abcdefghijklmnopqrstuvwxyzabcdefghijklmnop"};
  const std::vector<std::string> rest = gameScript(2, 4);
  lines.insert(lines.end(), rest.begin() + 3, rest.end());
  TerminalGame game(window, asKeys(lines));
  game.device().typeAsKeys();
  game.play();
  CheckedDevice& device = game.device();
  device.flush();
  ASSERT_EQ(device.firstDifference(), "");
  ASSERT_TRUE(device.scriptUsedUp());
  EXPECT_EQ(device.emulator().scrolledOff(), 0);
  int movedSideways = 0;
  for (std::size_t i = 0; i < device.shots().size(); ++i) {
    EXPECT_TRUE(device.shots()[i].cursorShown) << "flush " << i;
    movedSideways += device.shots()[i].viewLeft > 0;
  }
  EXPECT_GT(movedSideways, 0);
}

INSTANTIATE_TEST_SUITE_P(KittyAndTiny, NarrowWindow,
                         ::testing::Values(Coord{71, 22}, Coord{40, 15}), [](const auto& info) {
                           return terminalSizeName(info.param.column, info.param.row);
                         });

// Shift with the arrows moves the view by a row or a column, as far as the
// console goes; the next key typed brings the cursor back.
TEST(NarrowWindow, ShiftArrowsPanTheViewAndAKeyBringsItBack) {
  const std::vector<std::string> script = gameScript(2, 4);
  std::vector<std::string> keys = asKeys({script.begin(), script.begin() + 3});
  const std::size_t first = keys.size();
  for (const char* key : {kShiftRight, kShiftRight, kShiftLeft, kShiftUp, kShiftDown, kPageDown,
                          kShiftLeft, kShiftLeft}) {
    keys.emplace_back(key);
  }
  const std::vector<std::string> rest = asKeys({script.begin() + 3, script.end()});
  keys.insert(keys.end(), rest.begin(), rest.end());
  TerminalGame game({40, 15}, keys);
  game.device().typeAsKeys();
  game.play();
  CheckedDevice& device = game.device();
  ASSERT_EQ(device.firstDifference(), "");
  const auto afterKey = [&](std::size_t key) { return device.shots().at(key + 1); };
  // The first ball's question, at column 38 of row 11: in view from column 0.
  ASSERT_EQ(afterKey(first - 1).viewLeft, 0);
  ASSERT_EQ(afterKey(first - 1).viewTop, 0);
  EXPECT_EQ(afterKey(first).viewLeft, 1);
  EXPECT_EQ(afterKey(first + 1).viewLeft, 2);
  EXPECT_EQ(afterKey(first + 2).viewLeft, 1);
  EXPECT_EQ(afterKey(first + 3).bytes, 0u) << "no row above the first";
  EXPECT_EQ(afterKey(first + 4).viewTop, 1);
  EXPECT_TRUE(afterKey(first + 4).cursorShown);
  EXPECT_EQ(afterKey(first + 5).viewTop, 16);
  EXPECT_FALSE(afterKey(first + 5).cursorShown) << "the question is above the view";
  EXPECT_EQ(afterKey(first + 6).viewLeft, 0);
  EXPECT_EQ(afterKey(first + 7).bytes, 0u) << "no column before the first";
  const CheckedDevice::Shot typed = afterKey(first + 8);
  EXPECT_EQ(typed.viewTop, 11) << "a typed key brings the cursor back";
  EXPECT_TRUE(typed.cursorShown);
  EXPECT_EQ(device.emulator().scrolledOff(), 0);
}

struct PanKeys {
  const char* name;
  const char* right;
  const char* left;
};

class PanningKeys : public ::testing::TestWithParam<PanKeys> {};

// Konsole keeps Shift with Left and Right for itself, Ctrl's reach the program
// on it and on the Windows console: either pair pans the view, and the next
// key typed shows the question's row from its first column again, whole.
TEST_P(PanningKeys, PanTheViewAndATypedKeyShowsTheQuestionFromItsFirstColumn) {
  const PanKeys& pan = GetParam();
  const std::vector<std::string> script = gameScript(2, 4);
  std::vector<std::string> keys = asKeys({script.begin(), script.begin() + 3});
  const std::size_t first = keys.size();
  for (const char* key : {pan.right, pan.right, pan.right, pan.left}) keys.emplace_back(key);
  const std::vector<std::string> rest = asKeys({script.begin() + 3, script.end()});
  keys.insert(keys.end(), rest.begin(), rest.end());
  TerminalGame game({40, 15}, keys);
  game.device().typeAsKeys();
  std::string questionShown;
  game.device().at(static_cast<int>(first + 5), [&] {
    CheckedDevice& device = game.device();
    questionShown = device.emulator().rowText(device.model().cursor().row - device.viewTop());
  });
  game.play();
  CheckedDevice& device = game.device();
  ASSERT_EQ(device.firstDifference(), "");
  const auto afterKey = [&](std::size_t key) { return device.shots().at(key + 1); };
  ASSERT_EQ(afterKey(first - 1).viewLeft, 0);
  EXPECT_EQ(afterKey(first + 2).viewLeft, 3);
  EXPECT_EQ(afterKey(first + 3).viewLeft, 2);
  EXPECT_EQ(afterKey(first + 4).viewLeft, 0) << "the first key of the answer";
  EXPECT_TRUE(afterKey(first + 4).cursorShown);
  EXPECT_EQ(questionShown.substr(0, 39),
            " How many pins were hit on this bowl? " + rest.front().substr(0, 1));
}

INSTANTIATE_TEST_SUITE_P(ShiftCtrlAndRxvtsCtrl, PanningKeys,
                         ::testing::Values(PanKeys{"Shift", kShiftRight, kShiftLeft},
                                           PanKeys{"Ctrl", kCtrlRight, kCtrlLeft},
                                           PanKeys{"RxvtCtrl", kRxvtCtrlRight, "\x1bOd"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row of the model without the blanks at its end, cut where a terminal
// `columns` wide wraps it, up to the last row that shows anything.
std::vector<std::string> wrappedRows(const ScreenBuffer& model, int columns) {
  std::vector<std::string> lines;
  std::size_t shown = 0;
  for (int row = 0; row < model.size().row; ++row) {
    std::string text = model.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    do {
      std::string piece = text.substr(0, static_cast<std::size_t>(columns));
      piece.erase(piece.find_last_not_of(' ') + 1);
      lines.push_back(std::move(piece));
      text.erase(0, std::min(text.size(), static_cast<std::size_t>(columns)));
    } while (!text.empty());
    if (!lines.back().empty()) shown = lines.size();
  }
  lines.resize(shown);
  return lines;
}

// What the terminal holds, its scrollback then its screen, without blanks at the ends.
std::vector<std::string> heldLines(const VtermScreen& terminal) {
  std::vector<std::string> lines = terminal.scrollback();
  for (int row = 0; row < terminal.size().row; ++row) lines.push_back(terminal.rowText(row));
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

class EndOfRunInAWindow : public ::testing::TestWithParam<Coord> {};

// At the end of a run in a window smaller than the console, the whole final
// console (the last board, the trophy, the winner's and the team's lines, the
// question) is left in the terminal, the scrollback and then the screen, once;
// in a window of the console's size the screen stays as the game left it.
TEST_P(EndOfRunInAWindow, TheFinalConsoleIsLeftInTheTerminalWhereTheWindowIsSmaller) {
  const Coord window = GetParam();
  constexpr int kPlayers = 3;
  TerminalGame game(window, gameScript(kPlayers, 11));
  game.play();
  CheckedDevice& device = game.device();
  device.flush();
  ASSERT_EQ(device.firstDifference(), "");
  ASSERT_EQ(device.emulator().scrolledOff(), 0);
  const bool smaller =
      window.column < device.model().size().column || window.row < device.model().size().row;
  const std::vector<std::string> expected = wrappedRows(device.model(), window.column);
  std::vector<std::string> screenBefore;
  for (int row = 0; row < window.row; ++row) {
    screenBefore.push_back(device.emulator().rowText(row));
  }
  const std::string shown = device.shown();
  const std::string last = game.endSession();

  VtermScreen terminal(window);
  terminal.feed(shown);
  terminal.feed(last);
  if (smaller) {
    std::vector<std::string> held = heldLines(terminal);
    ASSERT_GE(held.size(), expected.size());
    // What the game's first clear left above is not the game's.
    held.erase(held.begin(), held.end() - static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(held, expected);
    EXPECT_EQ(terminal.cursor(), (Coord{0, static_cast<std::int16_t>(std::min<std::size_t>(
                                               expected.size(), window.row - 1))}));
  } else {
    EXPECT_EQ(terminal.scrolledOff(), 0);
    for (int row = 0; row < window.row; ++row) {
      EXPECT_EQ(terminal.rowText(row), screenBefore[static_cast<std::size_t>(row)]) << row;
    }
  }
  EXPECT_EQ(terminal.penForeground(), kVtermDefaultColour);
  EXPECT_TRUE(terminal.cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(SmallNarrowAndLarge, EndOfRunInAWindow,
                         ::testing::Values(Coord{80, 24}, Coord{60, 20}, Coord{84, 50}),
                         [](const ::testing::TestParamInfo<Coord>& info) {
                           return terminalSizeName(info.param.column, info.param.row);
                         });

}  // namespace
