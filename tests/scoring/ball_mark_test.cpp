#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "scoring/ball_mark.h"

namespace {

struct MarkCase {
  FrameRecord frame;
  int box;
  std::string mark;
};

// The first rule that applies gives the mark: box out of range, 0, 10, a
// second ball that makes ten, then the digit.
const std::vector<MarkCase> kMarkCases = {
    {{3, 4, 0, 7}, 0, "3"},
    {{3, 4, 0, 7}, 1, "4"},
    {{3, 4, 0, 7}, 2, "-"},
    {{9, 0, 0, 9}, 0, "9"},
    {{1, 0, 0, 1}, 0, "1"},
    {{0, 0, 0, 0}, 0, "-"},
    {{0, 0, 0, 0}, 1, "-"},
    {{10, 0, 2, 10}, 0, "X"},
    {{10, 0, 2, 10}, 1, "-"},
    {{6, 4, 1, 10}, 1, "/"},
    {{6, 4, 1, 10}, 0, "6"},
    {{9, 1, 1, 10}, 1, "/"},
    {{0, 10, 1, 10}, 0, "-"},
    {{0, 10, 1, 10}, 1, "X"},  // ten comes before the spare
    {{10, 10, 10, 30}, 0, "X"},
    {{10, 10, 10, 30}, 1, "X"},
    {{10, 10, 10, 30}, 2, "X"},
    {{10, 3, 7, 20}, 1, "3"},  // only the second box makes ten with ball1
    {{10, 3, 7, 20}, 2, "7"},
    {{4, 6, 10, 20}, 1, "/"},
    {{4, 6, 10, 20}, 2, "X"},
    {{4, 6, 3, 13}, 2, "3"},
    {{10, 0, 0, 10}, 2, "-"},
    {{3, 4, 0, 7}, -1, ""},
    {{3, 4, 0, 7}, 3, ""},
    {{3, 4, 0, 7}, INT_MAX, ""},
    {{3, 4, 0, 7}, INT_MIN, ""},
    // A foul is marked F in its own box; the other boxes keep their marks.
    {{0, 10, 1, 10, {true, false, false}}, 0, "F"},
    {{0, 10, 1, 10, {true, false, false}}, 1, "X"},
    {{7, 0, 0, 7, {false, true, false}}, 1, "F"},
    {{7, 0, 0, 7, {false, true, false}}, 0, "7"},
    {{5, 5, 0, 10, {false, false, true}}, 2, "F"},
    {{5, 5, 0, 10, {false, false, true}}, 1, "/"},
    {{0, 0, 0, 0, {true, true, false}}, 1, "F"},
    {{0, 0, 0, 0, {true, true, false}}, 2, "-"},
    {{0, 0, 0, 0, {true, true, true}}, 3, ""},
};

TEST(BallMark, GivesTheMarkOfTheFirstRuleThatApplies) {
  for (const MarkCase& mark : kMarkCases) {
    SCOPED_TRACE("frame {" + std::to_string(mark.frame.ball1) + "," +
                 std::to_string(mark.frame.ball2) + "," + std::to_string(mark.frame.extra) +
                 "} box " + std::to_string(mark.box));
    EXPECT_EQ(ballMark(mark.frame, mark.box), mark.mark);
  }
}

}  // namespace
