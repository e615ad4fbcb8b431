#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_operations.h"
#include "game/ball_question.h"
#include "scoring/scoring_test_support.h"
#include "support/console_fixture.h"

namespace {

constexpr int kQuestionRow = 8;

TEST(BallQuestion, SeveralAnswersOnOneLineAreTakenOneByOneOnTheQuestionRow) {
  ConsoleFixture console;
  console.type({"12 13 5"});
  moveCursor(0, kQuestionRow);
  EXPECT_EQ(askForBall(Player{}, 1, false).pins, 5);
  // The 12 moved the cursor below; the 13 came without typing, so the third
  // question followed the second on the same row.
  EXPECT_EQ(console.screen().trimmedRowText(kQuestionRow),
            std::string(38, ' ') + " How many pins were hit on this bowl?");
  EXPECT_EQ(console.screen().cursor(), (Coord{76, kQuestionRow}));
}

}  // namespace

namespace {

TEST(BallQuestion, ARefusedAnswerIsBlankedAndTheSameQuestionStandsOnItsRow) {
  ConsoleFixture console;
  // What the scoreboard left above the question, and stale text below it.
  for (int row = 0; row < kQuestionRow; ++row) std::cout << "board row " << row << '\n';
  moveCursor(0, kQuestionRow + 3);
  std::cout << "stale";
  moveCursor(0, kQuestionRow);
  console.type({"11", "abc", "4"});
  EXPECT_EQ(askForBall(Player{}, 1, false).pins, 4);

  const std::string question = " How many pins were hit on this bowl?";
  ASSERT_EQ(console.shots().size(), 3u);
  for (std::size_t read = 0; read < console.shots().size(); ++read) {
    SCOPED_TRACE("read " + std::to_string(read + 1));
    const ScreenBuffer& shot = console.shots()[read];
    for (int row = 0; row < kQuestionRow; ++row) {
      EXPECT_EQ(shot.trimmedRowText(row), "board row " + std::to_string(row));
    }
    // No refused answer and no message: the question alone, the rest blank.
    EXPECT_EQ(shot.trimmedRowText(kQuestionRow), question);
    for (int row = kQuestionRow + 1; row < shot.size().row; ++row) {
      EXPECT_EQ(shot.trimmedRowText(row), "") << "row " << row;
    }
    EXPECT_EQ(shot.cursor(), (Coord{static_cast<std::int16_t>(question.size() + 1), kQuestionRow}));
  }
}

}  // namespace

namespace {

TEST(BallQuestion, UndoIsAnAnswerOnlyWhenThereIsABallToTakeBack) {
  struct UndoCase {
    const char* name;
    std::vector<std::string> lines;
    bool mayTakeBack;
    BallAnswer expected;
    int linesRead;
  };
  const std::vector<UndoCase> cases = {
      {"taken at once", {"undo"}, true, {.takeBack = true}, 1},
      {"in any letter case", {"UnDo"}, true, {.takeBack = true}, 1},
      {"before a count on its line", {"undo 7"}, true, {.takeBack = true}, 1},
      {"after a refused answer", {"11", "Undo"}, true, {.takeBack = true}, 2},
      {"refused with nothing to take back", {"undo", "UNDO", "6"}, false, {.pins = 6}, 3},
      {"a count first is a count", {"4 undo"}, true, {.pins = 4}, 1},
      {"no word like it", {"undo!", "undoo", "un", "2"}, true, {.pins = 2}, 4},
  };
  for (const UndoCase& test : cases) {
    SCOPED_TRACE(test.name);
    ConsoleFixture console;
    console.type(test.lines);
    moveCursor(0, kQuestionRow);
    const BallAnswer answer = askForBall(Player{}, 1, test.mayTakeBack);
    EXPECT_EQ(answer.takeBack, test.expected.takeBack);
    EXPECT_EQ(answer.pins, test.expected.pins);
    EXPECT_EQ(console.keyboard().linesRead(), test.linesRead);
    // A refused undo leaves no trace: the question alone stands on its row.
    EXPECT_EQ(console.shots().back().trimmedRowText(kQuestionRow),
              " How many pins were hit on this bowl?");
  }
}

}  // namespace

namespace {

// Answers typed one per line for the next ball, after the balls already
// bowled: the refused ones change nothing and the last is taken.
struct RefusalCase {
  const char* name;
  std::vector<int> before;
  std::vector<std::string> answers;
  int taken;
};

std::vector<int> nineGutterFrames() {
  return repeatedBalls(0, 18);
}

std::vector<RefusalCase> refusalCases() {
  const std::vector<int> tenth = nineGutterFrames();
  return {
      {"frames 1-9, after 7", {7}, {"4", "11", "3"}, 3},
      {"frames 1-9, after 0 a 10 is a spare", {0}, {"11", "10"}, 10},
      {"tenth, after 7", concat(tenth, {7}), {"4", "3"}, 3},
      {"tenth, after 3", concat(tenth, {3}), {"9", "8", "7"}, 7},
      {"tenth, after 10 and 3", concat(tenth, {10, 3}), {"9", "8", "7"}, 7},
      {"tenth, after 10 and 10", concat(tenth, {10, 10}), {"11", "10"}, 10},
      {"tenth, after a spare", concat(tenth, {4, 6}), {"11", "10"}, 10},
      // Not numbers, below and above the pins: refused for every ball.
      {"first ball of a game", {}, {"abc", "-1", "11", "4"}, 4},
      {"second ball of frames 1-9", {2}, {"abc", "-1", "11", "8"}, 8},
      {"first ball of the tenth", tenth, {"abc", "-1", "11", "10"}, 10},
      {"second ball of the tenth", concat(tenth, {10}), {"abc", "-1", "11", "10"}, 10},
      {"third ball of the tenth", concat(tenth, {10, 10}), {"abc", "-1", "11", "0"}, 0},
      {"a mistyped 5 that wraps past the int range", {}, {"4294967301", "5"}, 5},
  };
}

TEST(BallQuestion, RefusedAnswersAreAskedAgainUntilOneIsTaken) {
  for (const RefusalCase& refusal : refusalCases()) {
    SCOPED_TRACE(refusal.name);
    Bowler bowler;
    bowlBalls(bowler, refusal.before);
    ConsoleFixture console;
    console.type(refusal.answers);
    const BallAnswer answer = askForBall(bowler.player, bowler.frame, true);
    EXPECT_FALSE(answer.takeBack);
    EXPECT_EQ(answer.pins, refusal.taken);
    // Every answer was asked for, one question each, and nothing more.
    EXPECT_EQ(console.keyboard().linesRead(), static_cast<int>(refusal.answers.size()));
  }
}

}  // namespace
