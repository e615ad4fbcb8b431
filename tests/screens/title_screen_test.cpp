/*
 * Plays scripted runs of the game and checks the screens shown while players register. Each test
 * types its lines first, calls playWholeRun, then reads the kept shots by index: shot 0 is the
 * first count question and shot n the screen after n typed lines, so adding or removing a typed
 * line shifts the shots behind it. Two helpers split a screen at row 13, the pins drawing above,
 * the player list and question below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "run/application.h"
#include "screens/screen_checks.h"
#include "support/call_log_device.h"
#include "support/console_fixture.h"
#include "support/screen_golden.h"

namespace {

constexpr int kPinsRows = 13;
constexpr const char* kCountQuestion = " Please enter the number of players (1-6):";

// Players count from 1 here. The text ends at the colon because it is compared with trimmed rows;
// the blank after it shows only in the cursor's column.
std::string nameQuestion(int player) {
  return " Please enter a name for player " + std::to_string(player) + ":";
}

// The pins drawing as it stands on rows 0 to 12: every line drawn, the widest
// 29 columns, none closer than 4 columns to the left edge, in the colours the
// screen was cleared with.
void expectPinsDrawing(const ScreenBuffer& screen) {
  std::size_t widest = 0;
  for (int row = 0; row < kPinsRows; ++row) {
    const std::string line = screen.trimmedRowText(row);
    // An empty row has to end the helper here: find_first_not_of would return npos for it, and the
    // margin check below would pass.
    ASSERT_FALSE(line.empty()) << "row " << row;
    EXPECT_GE(line.find_first_not_of(' '), 4U) << "row " << row;
    widest = std::max(widest, line.size());
    for (std::int16_t column = 0; column < screen.size().column; ++column) {
      EXPECT_EQ(screen.cell({column, static_cast<std::int16_t>(row)}).attributes,
                kDefaultAttributes);
    }
  }
  EXPECT_EQ(widest, 29U);
}

// Rows 13 on: a blank row, one line per player, a blank row, then `question`
// in front of the cursor.
void expectPlayerList(const ScreenBuffer& screen, const std::vector<std::string>& names,
                      const std::vector<std::string>& question) {
  const int n = static_cast<int>(names.size());
  EXPECT_EQ(screen.trimmedRowText(13), "");
  for (int i = 0; i < n; ++i) {
    // A player not named yet ends after ": ", which shows as a trailing blank.
    EXPECT_EQ(screen.rowText(14 + i).substr(0, 11 + names[static_cast<std::size_t>(i)].size()),
              " Player " + std::to_string(i + 1) + ": " + names[static_cast<std::size_t>(i)])
        << "row " << 14 + i;
    // The prefix " Player 1: " is 11 characters, or 10 once its last blank is trimmed, so "Ann"
    // gives a row of 14. The exact length catches characters left over behind a name. The numbers
    // hold for one-digit player numbers.
    EXPECT_EQ(screen.trimmedRowText(14 + i).size(),
              names[static_cast<std::size_t>(i)].empty()
                  ? 10U
                  : 11 + names[static_cast<std::size_t>(i)].size());
  }
  EXPECT_EQ(screen.trimmedRowText(14 + n), "");
  for (std::size_t i = 0; i < question.size(); ++i) {
    EXPECT_EQ(screen.trimmedRowText(15 + n + static_cast<int>(i)), question[i])
        << "row " << 15 + n + static_cast<int>(i);
  }
  // The cursor belongs to the last line of the question, below any refusal message, so the
  // question must have at least one line. One blank follows the text: the count question is 42
  // characters long and puts the cursor in column 43.
  const auto lastRow = static_cast<std::int16_t>(15 + n + static_cast<int>(question.size()) - 1);
  EXPECT_EQ(screen.cursor(),
            (Coord{static_cast<std::int16_t>(question.back().size() + 1), lastRow}));
}

TEST(TitleScreen, EveryRegistrationQuestionStandsBelowThePinsAndTheListSoFar) {
  ConsoleFixture console;
  // "Bo" is too short and the second "Ann" is taken, so player 2 is asked three times, in shots 2
  // to 4.
  console.type({"3", "Ann", "Bo", "Ann", "Bob", "Cat"});
  playWholeRun();

  struct ShotCase {
    const char* what;
    Coord size;
    std::vector<std::string> names;
    std::vector<std::string> question;
  };
  // The console has 28 rows while the count is asked, then 28 plus 3 for each player, here 28 + 9
  // = 37. Refused names leave the size and the list as they were.
  const std::vector<ShotCase> cases = {
      {"no player yet", {84, 28}, {}, {kCountQuestion}},
      {"three unnamed players", {84, 37}, {"", "", ""}, {nameQuestion(1)}},
      {"one named", {84, 37}, {"Ann", "", ""}, {nameQuestion(2)}},
      {"a name too short",
       {84, 37},
       {"Ann", "", ""},
       {" Name must be between 3 and 16 characters long.", nameQuestion(2)}},
      {"a name taken",
       {84, 37},
       {"Ann", "", ""},
       {" The name provided already exists.", nameQuestion(2)}},
      {"two named", {84, 37}, {"Ann", "Bob", ""}, {nameQuestion(3)}},
  };
  for (std::size_t shot = 0; shot < cases.size(); ++shot) {
    SCOPED_TRACE(cases[shot].what);
    const ScreenBuffer& screen = console.shots().at(shot);
    EXPECT_EQ(screen.size(), cases[shot].size);
    expectPinsDrawing(screen);
    expectPlayerList(screen, cases[shot].names, cases[shot].question);
  }
  EXPECT_TRUE(matchesGolden(console.shots().at(5), "title_three_players.txt"));
}

TEST(TitleScreen, RefusedPlayerCountsRedrawTheSameScreen) {
  ConsoleFixture console;
  console.type({"0", "7", "-2", "abc", "1", "Abe"});
  playWholeRun();

  // Unlike a refused name, a refused count adds no message: the four shots must equal the first.
  // The fifth line, "1", is accepted and leads to shot 5.
  for (std::size_t shot = 1; shot <= 4; ++shot) {
    SCOPED_TRACE("refusal " + std::to_string(shot));
    EXPECT_EQ(console.shots().at(shot), console.shots().at(0));
  }
  expectPlayerList(console.shots().at(5), {""}, {nameQuestion(1)});
}

TEST(TitleScreen, SixPlayersListOnRowsFourteenToNineteenInAConsoleOf46Rows) {
  // The first name has the full 16 characters allowed, and the third is made of printf conversions
  // that must be listed as typed.
  const std::vector<std::string> names = {
      "Alexandria-Marie", "Bob", "%s%n%d%%", "Dee", "Eve", "Fay"};
  ConsoleFixture console;
  console.type({"6"});
  console.type(names);
  playWholeRun();

  for (std::size_t named = 0; named < names.size(); ++named) {
    SCOPED_TRACE(std::to_string(named) + " named");
    const ScreenBuffer& screen = console.shots().at(1 + named);
    EXPECT_EQ(screen.size(), (Coord{84, 46}));
    // The names given so far come first and resize fills the rest with empty ones: with two named,
    // four rows stay unnamed.
    std::vector<std::string> listed(names.begin(), names.begin() + static_cast<long>(named));
    listed.resize(names.size());
    expectPinsDrawing(screen);
    expectPlayerList(screen, listed, {nameQuestion(static_cast<int>(named) + 1)});
  }
}

// A buffer grown after the clear would keep its new rows in the console's
// first colours; sized first, the clear reaches every cell.
TEST(TitleScreen, TheClearAfterTheResizeBlanksEveryCellInTheColoursInForce) {
  constexpr std::uint16_t kWhiteOnBlue = 0x1F;
  ConsoleFixture console;
  // The colours must be set before the run, so that they are the ones in force when the screen is
  // cleared.
  console.device().screen().setAttributes(kWhiteOnBlue);
  console.type({"3", "Ann", "Bob", "Cat"});
  playWholeRun();

  // This shot follows the growth from 28 to 37 rows, so it includes the new rows 28 to 36.
  const ScreenBuffer& screen = console.shots().at(1);
  ASSERT_EQ(screen.size(), (Coord{84, 37}));
  // Wrong cells are counted so that a failure gives one message instead of up to 84 x 37 = 3108.
  int wrong = 0;
  for (std::int16_t row = 0; row < screen.size().row; ++row) {
    for (std::int16_t column = 0; column < screen.size().column; ++column) {
      if (screen.cell({column, row}).attributes != kWhiteOnBlue) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The console is the size the screen asks for, so the board never wraps in
// it; each dimension of its window is held to the largest window on its own.
TEST(TitleScreen, ConsoleIsMadeAsAskedAndItsWindowAsLargeAsTheDisplayAllows) {
  struct ClampCase {
    Coord largest;
    Coord windowWhileCounting;
    Coord windowWithSixPlayers;
  };
  // Each expected side is the smaller of the size asked for and the largest window: with 200 x 40
  // and six players, 84 x 46 becomes 84 x 40.
  const std::vector<ClampCase> cases = {
      {{80, 100}, {80, 28}, {80, 46}},
      {{200, 40}, {84, 28}, {84, 40}},
      {{84, 46}, {84, 28}, {84, 46}},
      {{70, 40}, {70, 28}, {70, 40}},
  };
  // Both edges of the window belong to it, hence the 1 added: columns 0 to 83 are 84 wide.
  const auto windowSize = [](const ScreenBuffer& screen) {
    const WindowRect window = screen.window();
    return Coord{static_cast<std::int16_t>(window.right - window.left + 1),
                 static_cast<std::int16_t>(window.bottom - window.top + 1)};
  };
  for (const ClampCase& clamp : cases) {
    SCOPED_TRACE("largest window " + std::to_string(clamp.largest.column) + " x " +
                 std::to_string(clamp.largest.row));
    ConsoleFixture console({84, 30}, clamp.largest);
    console.type({"6", "Ann", "Bob", "Cat", "Dan", "Eve", "Fay"});
    playWholeRun();
    // The buffer keeps the full size asked for, even where the window has to be smaller.
    EXPECT_EQ(console.shots().at(0).size(), (Coord{84, 28}));
    EXPECT_EQ(windowSize(console.shots().at(0)), clamp.windowWhileCounting);
    EXPECT_EQ(console.shots().at(1).size(), (Coord{84, 46}));
    EXPECT_EQ(windowSize(console.shots().at(1)), clamp.windowWithSixPlayers);
    EXPECT_EQ(console.shots().back().size(), (Coord{84, 46}));
    EXPECT_EQ(windowSize(console.shots().back()), clamp.windowWithSixPlayers);
  }
}

TEST(TitleScreen, EachRegistrationAsksForThirtyThenTwentyEightThenRowsForItsPlayers) {
  // A console larger than any the game asks for, so that every size shows.
  CallLogConsole console(ScreenBuffer({120, 60}, {200, 100}));
  // The log also records the buffer sizes set between questions. It is needed for the 30 rows,
  // which none of the shots checked below has.
  CallLogDevice& log = console.device();

  std::vector<std::string> lines = {"2", "Ann", "Bob"};
  // Two players with ten frames of two balls make 40 lines; with no pins hit, no bonus ball is
  // due. The "y" after them starts the second registration.
  lines.insert(lines.end(), 40, "0");
  lines.insert(lines.end(), {"y", "5", "Ann", "Bob", "Cat", "Dan", "Eve"});
  console.type(lines);
  playWholeRun();

  std::vector<int> heights;
  for (Coord size : log.bufferSizes()) {
    // Repeated sizes in a row count once, so the list holds changes of height only. The 34 is 28 +
    // 3 x 2 and the 43 is 28 + 3 x 5.
    if (heights.empty() || heights.back() != size.row) heights.push_back(size.row);
  }
  EXPECT_EQ(heights, (std::vector<int>{30, 28, 34, 30, 28, 43}));
  EXPECT_EQ(log.bufferSizes().back(), (Coord{84, 43}));

  // At every question the console has the size of its registration's stage.
  const std::vector<ScreenBuffer>& shots = log.shots();
  // Game 1: the count, two names, 40 balls and the play-again question.
  constexpr std::size_t kReplayCount = 44;
  EXPECT_EQ(shots.at(0).size(), (Coord{84, 28}));
  // Game 1 takes 1 + 2 + 40 + 1 = 44 shots, numbered 0 to 43, which makes shot 44 the count
  // question of the second registration.
  for (std::size_t shot = 1; shot < kReplayCount; ++shot) {
    EXPECT_EQ(shots.at(shot).size(), (Coord{84, 34})) << "shot " << shot;
  }
  EXPECT_EQ(shots.at(kReplayCount).size(), (Coord{84, 28}));
  // The list is empty again: the players of the first game are not carried over.
  expectPlayerList(shots.at(kReplayCount), {}, {kCountQuestion});
  // Shots 45 to 49 are the five name questions. Without this check the loop below could pass
  // having seen too few shots, or none.
  ASSERT_GT(shots.size(), kReplayCount + 5);
  for (std::size_t shot = kReplayCount + 1; shot < shots.size(); ++shot) {
    EXPECT_EQ(shots.at(shot).size(), (Coord{84, 43})) << "shot " << shot;
  }
}

}  // namespace
