#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ball_question.h"
#include "scoring/scoring_test_support.h"
#include "support/console_fixture.h"

namespace {

// A ball bowled before the question: a count, or a foul (-1 here).
constexpr int kFoul = -1;

void bowlBefore(Bowler& bowler, const std::vector<int>& balls) {
  for (const int pins : balls) {
    const Ball ball = pins == kFoul ? Ball{0, true} : Ball{pins, false};
    if (bowler.player.bowl(bowler.frame, ball)) ++bowler.frame;
  }
}

// The marks typed at one ball, each on its own line: the refused ones change
// nothing, and the last is taken as `taken` pins.
struct MarkCase {
  const char* position;
  std::vector<int> before;
  std::vector<std::string> answers;
  int taken;
};

std::vector<MarkCase> markCases() {
  const std::vector<int> nine = repeatedBalls(0, 18);
  return {
      // Frames 1 to 9.
      {"first ball: x a strike", {}, {"/", "x"}, 10},
      {"first ball: X in upper case", {}, {"X"}, 10},
      {"first ball: - no pins", {}, {"/", "-"}, 0},
      {"second ball after 7: / the three standing", {7}, {"x", "X", "/"}, 3},
      {"second ball after 7: - no pins", {7}, {"x", "-"}, 0},
      {"second ball after 0: x all ten, a spare", {0}, {"x"}, 10},
      {"second ball after 0: / all ten", {0}, {"/"}, 10},
      {"second ball after a foul: x all ten", {kFoul}, {"x"}, 10},
      {"second ball after a foul: / all ten", {kFoul}, {"/"}, 10},
      {"first ball after a strike frame", {10}, {"/", "x"}, 10},
      {"first ball of frame 9", repeatedBalls(0, 16), {"/", "X"}, 10},
      {"second ball of frame 9 after 9", concat(repeatedBalls(0, 16), {9}), {"x", "/"}, 1},
      // The tenth frame.
      {"tenth, first ball: x", nine, {"/", "x"}, 10},
      {"tenth, first ball: -", nine, {"-"}, 0},
      {"tenth, after 4: / six", concat(nine, {4}), {"x", "/"}, 6},
      {"tenth, after 0: x all ten", concat(nine, {0}), {"x"}, 10},
      {"tenth, after a foul: / all ten", concat(nine, {kFoul}), {"/"}, 10},
      {"tenth, after a strike: x again", concat(nine, {10}), {"/", "x"}, 10},
      {"tenth, after a strike: -", concat(nine, {10}), {"/", "-"}, 0},
      {"tenth, after two strikes: x", concat(nine, {10, 10}), {"/", "x"}, 10},
      {"tenth, after a spare: x", concat(nine, {4, 6}), {"/", "x"}, 10},
      {"tenth, after a spare: -", concat(nine, {4, 6}), {"-"}, 0},
      {"tenth, after a strike and 3: / seven", concat(nine, {10, 3}), {"x", "/"}, 7},
      {"tenth, after a strike and 0: x all ten", concat(nine, {10, 0}), {"x"}, 10},
      {"tenth, after a strike and 0: / all ten", concat(nine, {10, 0}), {"/"}, 10},
      {"tenth, after a strike and a foul: /", concat(nine, {10, kFoul}), {"/"}, 10},
      // No mark but the three: refused as any other word.
      {"marks doubled or run together", {}, {"xx", "//", "--", "x/", "\\", "o", "7"}, 7},
  };
}

TEST(BallMarks, EachMarkStandsForItsCountWhereItCanBeAndIsRefusedWhereNot) {
  for (const MarkCase& test : markCases()) {
    SCOPED_TRACE(test.position);
    Bowler bowler;
    bowlBefore(bowler, test.before);
    ConsoleFixture console;
    console.type(test.answers);
    const BallAnswer answer = askForBall(bowler.player, bowler.frame, true);
    EXPECT_FALSE(answer.takeBack);
    EXPECT_FALSE(answer.foul);
    EXPECT_EQ(answer.pins, test.taken);
    // Every refused mark was asked again, and the last answer taken.
    EXPECT_EQ(console.keyboard().linesRead(), static_cast<int>(test.answers.size()));
  }
}

// A whole game typed in the sheet's marks scores as the same game in counts.
TEST(BallMarks, AGameTypedInMarksScoresAsItsCounts) {
  Bowler marked;
  Bowler counted;
  const std::vector<std::string> marks = {"x", "7", "/", "-", "9", "x", "x", "3", "-",
                                          "-", "/", "8", "/", "x", "5", "/", "x"};
  const std::vector<int> counts = {10, 7, 3, 0, 9, 10, 10, 3, 0, 0, 10, 8, 2, 10, 5, 5, 10};
  bowlBefore(counted, counts);
  ConsoleFixture console;
  console.type(marks);
  while (marked.frame <= kFrameCount) {
    const BallAnswer answer = askForBall(marked.player, marked.frame, true);
    if (marked.player.bowl(marked.frame, answer.ball())) ++marked.frame;
  }
  EXPECT_EQ(marked.player.frames, counted.player.frames);
  EXPECT_EQ(marked.player.total(), counted.player.total());
}

}  // namespace
