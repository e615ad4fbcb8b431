#include "sheet/frame_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Balls as a score sheet's reader types them: pin counts, F a foul.
std::vector<Ball> balls(const std::vector<std::string>& typed) {
  std::vector<Ball> read;
  for (const std::string& ball : typed) {
    read.push_back(ball == "F" ? Ball{0, true} : Ball{std::stoi(ball), false});
  }
  return read;
}

struct FrameCase {
  std::vector<std::string> balls;
  std::string notation;
};

TEST(FrameNotation, AFrameOfFramesOneToNineIsWrittenAsOnAPaperSheet) {
  const std::vector<FrameCase> cases = {
      {{"10"}, "X"},      {{"7", "3"}, "7/"}, {{"0", "10"}, "-/"}, {{"F", "10"}, "F/"},
      {{"7", "2"}, "72"}, {{"7", "0"}, "7-"}, {{"F", "7"}, "F7"},  {{"0", "0"}, "--"},
      {{"7", "F"}, "7F"}, {{"F", "F"}, "FF"}, {{"0", "7"}, "-7"},  {{"F", "0"}, "F-"},
      {{"1", "9"}, "1/"}, {{"9", "1"}, "9/"}, {{"5", "4"}, "54"},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(frameNotation(balls(c.balls)), c.notation) << c.notation;
  }
}

TEST(FrameNotation, EveryShapeOfTheTenthFrameIsWrittenRackByRack) {
  const std::vector<FrameCase> cases = {
      {{"10", "10", "10"}, "XXX"},
      {{"10", "9", "1"}, "X9/"},
      {{"8", "2", "7"}, "8/7"},
      {{"9", "0"}, "9-"},
      {{"10", "10", "7"}, "XX7"},
      {{"10", "10", "0"}, "XX-"},
      {{"10", "0", "10"}, "X-/"},
      {{"10", "7", "2"}, "X72"},
      {{"4", "6", "10"}, "4/X"},
      {{"0", "10", "10"}, "-/X"},
      {{"F", "10", "5"}, "F/5"},
      {{"10", "F", "10"}, "XF/"},
      {{"10", "10", "F"}, "XXF"},
      {{"F", "F"}, "FF"},
      {{"10", "0", "0"}, "X--"},
      {{"5", "5", "F"}, "5/F"},
      {{"0", "0"}, "--"},
      // The tenth frame takes any count on any ball: more than the rack held
      // is written as at a full rack.
      {{"3", "9"}, "39"},
      {{"10", "3", "9"}, "X39"},
      {{"5", "10"}, "5X"},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(frameNotation(balls(c.balls)), c.notation) << c.notation;
  }
}

TEST(FrameNotation, TheBallsAreCutIntoFramesByStrikesAndTheTenthFramesBonus) {
  const std::vector<std::string> perfect(12, "10");
  const auto perfectFrames = splitFrames(balls(perfect));
  for (std::size_t frame = 0; frame < 9; ++frame) EXPECT_EQ(perfectFrames[frame].size(), 1u);
  EXPECT_EQ(perfectFrames[9].size(), 3u);

  // 34 X 7/ 52 X X 45 -/ 6/ X72
  const auto frames = splitFrames(balls({"3", "4", "10", "7", "3", "5", "2", "10", "10", "4", "5",
                                         "0", "10", "6", "4", "10", "7", "2"}));
  std::string written;
  for (const auto& frame : frames) written += frameNotation(frame) + " ";
  EXPECT_EQ(written, "34 X 7/ 52 X X 45 -/ 6/ X72 ");

  // An open tenth frame takes no third ball: what follows is no part of it.
  const std::vector<std::string> open(21, "1");
  EXPECT_EQ(splitFrames(balls(open))[9].size(), 2u);
}

}  // namespace
