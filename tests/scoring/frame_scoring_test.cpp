/*
 * Checks the scoring rules with one table of ball sequences, run through two ways of scoring. The
 * first test feeds the balls one by one to a Player through bowlBalls, the second hands the same
 * balls to playGame at once, and both must arrive at the same frames and total. Two further tests
 * cover what the table does not: which ball playGame names when a game is wrong or short, and on
 * which ball bowl reports a frame complete.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/bowling_rules.h"
#include "scoring/frame_shape.h"
#include "scoring/scoring_test_support.h"

namespace {

// A game bowled so far by one player, and what the player holds after it.
struct ScoringCase {
  const char* name;
  std::vector<int> balls;
  // Completed frames only, as ball1, ball2, extra and score. In frames 1 to 9 extra counts the
  // bonus balls still owed: a strike starts at 2, a spare at 1, and a settled frame holds 0. In a
  // completed tenth frame extra is the pins of the third ball instead.
  std::vector<FrameRecord> frames;
  // The frame in progress, back to all zeros as soon as a frame is complete.
  FrameRecord current;
  // Balls already taken in the current frame, so 0 between frames and at most 2 inside the tenth.
  std::uint32_t ballIndex;
  // Sums completed frames only: after 6 4 5 it is 15, the spare with its bonus, and the 5 of the
  // open frame is not yet in it.
  int total;
  std::string marks;
};

constexpr FrameRecord kGutter{0, 0, 0, 0};

// Two balls a frame, so gutterFrames(9) is 18 balls and the next ball opens the tenth frame.
std::vector<int> gutterFrames(int count) {
  return repeatedBalls(0, 2 * count);
}

// Leaves a blank after each frame, the last one too, so that the marks of later frames can be
// added directly.
std::string marksRepeated(const std::string& frameMarks, int count) {
  std::string marks;
  for (int i = 0; i < count; ++i) marks += frameMarks + ' ';
  return marks;
}

std::vector<ScoringCase> scoringCases() {
  // Seven, eight or nine scoreless frames put the balls under test in frame 8, 9 or 10 and add
  // nothing to the total.
  const std::vector<FrameRecord> gutter7 = repeated(kGutter, 7);
  const std::vector<FrameRecord> gutter8 = repeated(kGutter, 8);
  const std::vector<FrameRecord> gutter9 = repeated(kGutter, 9);
  // How bonuses settle, with 10 10 4 3: the first strike goes from 10 to 20 to 24 and is settled
  // by the 4. The second goes from 10 to 14 to 17 and is settled by the 3. With the open frame's 7
  // the total is 24 + 17 + 7 = 48. In the tenth frame, balls after a strike or spare count in that
  // frame itself: 10 7 2 after a strike in frame 9 gives that strike 27 and the tenth 19, together
  // 46.
  return {
      {"perfect game",
       repeatedBalls(10, 12),
       concat(repeated({10, 0, 0, 30}, 9), {{10, 10, 10, 30}}),
       {},
       0,
       300,
       marksRepeated("X-", 9) + "XXX"},
      {"gutter game",
       repeatedBalls(0, 20),
       repeated(kGutter, 10),
       {},
       0,
       0,
       marksRepeated("--", 9) + "---"},
      {"all spares of five",
       repeatedBalls(5, 21),
       concat(repeated({5, 5, 0, 15}, 9), {{5, 5, 5, 15}}),
       {},
       0,
       150,
       marksRepeated("5/", 9) + "5/5"},
      {"a mixed game",
       {10, 7, 3, 9, 0, 10, 0, 8, 8, 2, 0, 6, 10, 10, 10, 8, 1},
       {{10, 0, 0, 20},
        {7, 3, 0, 19},
        {9, 0, 0, 9},
        {10, 0, 0, 18},
        {0, 8, 0, 8},
        {8, 2, 0, 10},
        {0, 6, 0, 6},
        {10, 0, 0, 30},
        {10, 0, 0, 28},
        {10, 8, 1, 19}},
       {},
       0,
       167,
       "X- 7/ 9- X- -8 8/ -6 X- X- X81"},

      // Strike, strike, then 4 and 3, ball by ball.
      {"two strikes still owe their bonus",
       {10, 10},
       {{10, 0, 1, 20}, {10, 0, 2, 10}},
       {},
       0,
       30,
       "X- X-"},
      {"the ball after two strikes counts for both",
       {10, 10, 4},
       {{10, 0, 0, 24}, {10, 0, 1, 14}},
       {4, 0, 0, 4},
       1,
       38,
       "X- X-"},
      {"an open frame after two strikes",
       {10, 10, 4, 3},
       {{10, 0, 0, 24}, {10, 0, 0, 17}, {4, 3, 0, 7}},
       {},
       0,
       48,
       "X- X- 43"},

      // Spare, then 5 and 2.
      {"a spare owes one ball", {6, 4}, {{6, 4, 1, 10}}, {}, 0, 10, "6/"},
      {"the ball after a spare", {6, 4, 5}, {{6, 4, 0, 15}}, {5, 0, 0, 5}, 1, 15, "6/"},
      {"an open frame after a spare",
       {6, 4, 5, 2},
       {{6, 4, 0, 15}, {5, 2, 0, 7}},
       {},
       0,
       22,
       "6/ 52"},

      {"a strike in frames 1 to 9", {10}, {{10, 0, 2, 10}}, {}, 0, 10, "X-"},
      {"0 then 10 in frames 1 to 9 is a spare", {0, 10}, {{0, 10, 1, 10}}, {}, 0, 10, "-X"},
      {"the spare of 0 then 10 takes the next ball",
       {0, 10, 5, 0},
       {{0, 10, 0, 15}, {5, 0, 0, 5}},
       {},
       0,
       20,
       "-X 5-"},
      {"digits for pin counts",
       {1, 2, 3, 4, 9, 0},
       {{1, 2, 0, 3}, {3, 4, 0, 7}, {9, 0, 0, 9}},
       {},
       0,
       19,
       "12 34 9-"},

      // A strike in frame 9, then 10, 7 and 2.
      {"frame 9 waits for the tenth frame's second ball",
       concat(gutterFrames(8), {10, 10}),
       concat(gutter8, {{10, 0, 1, 20}}),
       {10, 0, 2, 10},
       1,
       20,
       marksRepeated("--", 8) + "X-"},
      {"frame 9 is final after the tenth frame's second ball",
       concat(gutterFrames(8), {10, 10, 7}),
       concat(gutter8, {{10, 0, 0, 27}}),
       {10, 7, 2, 17},
       2,
       27,
       marksRepeated("--", 8) + "X-"},
      {"strike in frame 9, then 10 7 2",
       concat(gutterFrames(8), {10, 10, 7, 2}),
       concat(gutter8, {{10, 0, 0, 27}, {10, 7, 2, 19}}),
       {},
       0,
       46,
       marksRepeated("--", 8) + "X- X72"},

      {"strikes in frames 8 and 9 both take the tenth frame's first ball",
       concat(gutterFrames(7), {10, 10, 4}),
       concat(gutter7, {{10, 0, 0, 24}, {10, 0, 1, 14}}),
       {4, 0, 0, 4},
       1,
       38,
       marksRepeated("--", 7) + "X- X-"},
      {"strikes in frames 8 and 9, then an open tenth frame",
       concat(gutterFrames(7), {10, 10, 4, 3}),
       concat(gutter7, {{10, 0, 0, 24}, {10, 0, 0, 17}, {4, 3, 0, 7}}),
       {},
       0,
       48,
       marksRepeated("--", 7) + "X- X- 43-"},
      {"a spare in frame 9, then three strikes",
       concat(gutterFrames(8), {5, 5, 10, 10, 10}),
       concat(gutter8, {{5, 5, 0, 20}, {10, 10, 10, 30}}),
       {},
       0,
       50,
       marksRepeated("--", 8) + "5/ XXX"},

      // Every path of the tenth frame.
      {"tenth: open",
       concat(gutterFrames(9), {7, 2}),
       concat(gutter9, {{7, 2, 0, 9}}),
       {},
       0,
       9,
       marksRepeated("--", 9) + "72-"},
      {"tenth: open of 3 and 4",
       concat(gutterFrames(9), {3, 4}),
       concat(gutter9, {{3, 4, 0, 7}}),
       {},
       0,
       7,
       marksRepeated("--", 9) + "34-"},
      {"tenth: a spare goes on",
       concat(gutterFrames(9), {4, 6}),
       gutter9,
       {4, 6, 1, 10},
       2,
       0,
       marksRepeated("--", 8) + "--"},
      {"tenth: spare, then 3",
       concat(gutterFrames(9), {4, 6, 3}),
       concat(gutter9, {{4, 6, 3, 13}}),
       {},
       0,
       13,
       marksRepeated("--", 9) + "4/3"},
      {"tenth: spare, then a strike",
       concat(gutterFrames(9), {4, 6, 10}),
       concat(gutter9, {{4, 6, 10, 20}}),
       {},
       0,
       20,
       marksRepeated("--", 9) + "4/X"},
      {"tenth: spare, then 0",
       concat(gutterFrames(9), {3, 7, 0}),
       concat(gutter9, {{3, 7, 0, 10}}),
       {},
       0,
       10,
       marksRepeated("--", 9) + "3/-"},
      {"tenth: 0 then 10, then 5",
       concat(gutterFrames(9), {0, 10, 5}),
       concat(gutter9, {{0, 10, 5, 15}}),
       {},
       0,
       15,
       marksRepeated("--", 9) + "-X5"},
      {"tenth: a strike goes on",
       concat(gutterFrames(9), {10}),
       gutter9,
       {10, 0, 2, 10},
       1,
       0,
       marksRepeated("--", 8) + "--"},
      {"tenth: strike and 0 go on",
       concat(gutterFrames(9), {10, 0}),
       gutter9,
       {10, 0, 2, 10},
       2,
       0,
       marksRepeated("--", 8) + "--"},
      {"tenth: strike, 0, 0",
       concat(gutterFrames(9), {10, 0, 0}),
       concat(gutter9, {{10, 0, 0, 10}}),
       {},
       0,
       10,
       marksRepeated("--", 9) + "X--"},
      {"tenth: strike, 0, 10",
       concat(gutterFrames(9), {10, 0, 10}),
       concat(gutter9, {{10, 0, 10, 20}}),
       {},
       0,
       20,
       marksRepeated("--", 9) + "X-X"},
      {"tenth: strike, 3, 7",
       concat(gutterFrames(9), {10, 3, 7}),
       concat(gutter9, {{10, 3, 7, 20}}),
       {},
       0,
       20,
       marksRepeated("--", 9) + "X37"},
      {"tenth: strike, strike, 3",
       concat(gutterFrames(9), {10, 10, 3}),
       concat(gutter9, {{10, 10, 3, 23}}),
       {},
       0,
       23,
       marksRepeated("--", 9) + "XX3"},
      {"tenth: three strikes",
       concat(gutterFrames(9), {10, 10, 10}),
       concat(gutter9, {{10, 10, 10, 30}}),
       {},
       0,
       30,
       marksRepeated("--", 9) + "XXX"},
  };
}

std::string trimmed(std::string text) {
  // For a text that is empty or all blanks the search gives npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(Scoring, EachBallIsCreditedRecordedAndCompletesFramesAsBowled) {
  for (const ScoringCase& scoring : scoringCases()) {
    SCOPED_TRACE(scoring.name);
    Bowler bowler;
    // bowlBalls moves to the next frame on bowl's own answer, so a wrong answer would also put the
    // balls after it in the wrong frame.
    bowlBalls(bowler, scoring.balls);
    EXPECT_EQ(bowler.player.frames, scoring.frames);
    EXPECT_EQ(bowler.player.current, scoring.current);
    EXPECT_EQ(bowler.player.ballIndex, scoring.ballIndex);
    EXPECT_EQ(bowler.player.total(), scoring.total);
    // marksOf sets blanks only between frames, so an ending blank from marksRepeated has to go
    // before comparing.
    EXPECT_EQ(marksOf(bowler.player.frames), trimmed(scoring.marks));
  }
}

std::vector<Ball> asBalls(const std::vector<int>& pins) {
  std::vector<Ball> balls;
  for (const int count : pins) balls.push_back({count, false});
  return balls;
}

TEST(Scoring, AWholeGamePlayedAtOnceHoldsTheFramesThatBowlGives) {
  for (const ScoringCase& scoring : scoringCases()) {
    SCOPED_TRACE(scoring.name);
    const PlayedGame played = playGame(asBalls(scoring.balls));
    // Only the first frameCount entries are completed frames. A frame still in progress is left
    // out, as it is from Player::frames.
    const std::vector<FrameRecord> frames(played.frames.begin(),
                                          played.frames.begin() + played.frameCount);
    EXPECT_EQ(frames, scoring.frames);
    EXPECT_EQ(played.total(), scoring.total);
    // Every sequence in the table is legal, so the one fault possible is a game that stops early,
    // such as a tenth frame still waiting after its spare.
    EXPECT_EQ(played.fault,
              scoring.frames.size() == kFrameCount ? PlayFault::None : PlayFault::TooFewBalls);
    // Each frame's balls begin where the one before ended.
    std::size_t ball = 0;
    for (std::size_t frame = 0; frame < played.frameCount; ++frame) {
      EXPECT_EQ(played.frameStarts[frame], ball);
      ball += ballsInFrame(frame + 1 == kFrameCount, frames[frame].ball1, frames[frame].ball2);
      // One entry past the last frame is read as well, holding the end of that frame. In the mixed
      // game the starts run 0, 1, 3, 5, 6, 8, 10, 12, 13, 14, and the entry after them is 17, the
      // number of balls.
      EXPECT_EQ(played.frameStarts[frame + 1], ball);
    }
  }
}

TEST(Scoring, AWholeGamePlayedAtOnceNamesTheBallAtFault) {
  struct FaultCase {
    const char* name;
    std::vector<Ball> balls;
    PlayFault fault;
    // Counted from 0, and expected to be 0 when the game is merely too short.
    std::size_t faultBall;
  };
  // Twelve strikes end the game, so the thirteenth ball, index 12, is the one at fault.
  std::vector<Ball> perfectAndOneMore = asBalls(repeatedBalls(10, 13));
  std::vector<Ball> fouledSecond = {{7, false}, {0, true}};
  // In 2 2 7 4 the first two balls fill a frame, and 7 + 4 = 11 breaks the second one at index 3.
  // The fouled second ball counts 0 pins, so its frame is legal and only the game's length is
  // wrong.
  const FaultCase cases[] = {
      {"a ball after a perfect game", perfectAndOneMore, PlayFault::AfterTheEnd, 12},
      {"seven then four", asBalls({2, 2, 7, 4}), PlayFault::TooManyPins, 3},
      {"eleven pins", asBalls({11}), PlayFault::TooManyPins, 0},
      {"a foul never too many", fouledSecond, PlayFault::TooFewBalls, 0},
      {"no balls", {}, PlayFault::TooFewBalls, 0},
  };
  for (const FaultCase& fault : cases) {
    SCOPED_TRACE(fault.name);
    const PlayedGame played = playGame(fault.balls);
    EXPECT_EQ(played.fault, fault.fault);
    EXPECT_EQ(played.faultBall, fault.faultBall);
  }
}

TEST(Scoring, BowlReportsTheCompletedFrameOnTheBallThatCompletesIt) {
  // The balls of a game with every kind of frame, and after each whether bowl
  // said its frame was complete.
  struct Ball {
    int frame;
    int pins;
    bool completes;
  };
  // Frame 4 shows that 0 then 10 needs both balls, unlike a strike in frames 1 to 9. In frame 10
  // the strike does not complete the frame; the third ball does.
  const std::vector<Ball> balls = {
      {1, 10, true}, {2, 7, false}, {2, 3, true},    {3, 9, false},  {3, 0, true},  {4, 0, false},
      {4, 10, true}, {5, 10, true}, {6, 1, false},   {6, 1, true},   {7, 0, false}, {7, 0, true},
      {8, 10, true}, {9, 10, true}, {10, 10, false}, {10, 3, false}, {10, 7, true},
  };
  // A bare Player, given frame numbers from the table and not from bowl's answers, so that one
  // wrong answer does not shift the balls after it.
  Player player;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE("ball " + std::to_string(i + 1));
    EXPECT_EQ(player.bowl(balls[i].frame, balls[i].pins), balls[i].completes);
  }
  EXPECT_EQ(player.frames.size(), 10u);
}

}  // namespace
