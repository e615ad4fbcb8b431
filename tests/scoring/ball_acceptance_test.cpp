/*
 * Checks isAcceptableBall against a table of frames in progress, trying a spread of pin counts on
 * each. The expected answer is plain: a count is acceptable exactly when it lies between the row's
 * fewest and most.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "scoring/bowling_rules.h"
#include "scoring/scoring_test_support.h"

namespace {

// The pins a ball may take, from what the frame in progress holds.
struct AcceptanceCase {
  const char* name;
  FrameRecord current;
  std::uint32_t ballIndex;
  bool tenthFrame;
  int fewest;
  int most;  // below fewest: nothing is acceptable
};

// The same record can stand for two moments: {10, 0, 2, 10} is a strike alone at ball index 1, and
// a strike followed by a 0 at index 2. After a strike and 3 in the tenth, 10 - 3 = 7 pins are
// left.
const std::vector<AcceptanceCase> kAcceptanceCases = {
    {"frames 1-9, first ball", {}, 0, false, 0, 10},
    {"frames 1-9, after 7", {7, 0, 0, 7}, 1, false, 0, 3},
    {"frames 1-9, after 0", {0, 0, 0, 0}, 1, false, 0, 10},
    {"frames 1-9, after 9", {9, 0, 0, 9}, 1, false, 0, 1},
    {"frames 1-9, no third ball", {3, 7, 1, 10}, 2, false, 0, -1},
    {"tenth, first ball", {}, 0, true, 0, 10},
    {"tenth, after 3", {3, 0, 0, 3}, 1, true, 0, 7},
    {"tenth, after 7", {7, 0, 0, 7}, 1, true, 0, 3},
    {"tenth, after 0", {0, 0, 0, 0}, 1, true, 0, 10},
    {"tenth, after a strike", {10, 0, 2, 10}, 1, true, 0, 10},
    {"tenth, after two strikes", {10, 10, 2, 20}, 2, true, 0, 10},
    {"tenth, after a strike and 3", {10, 3, 2, 13}, 2, true, 0, 7},
    {"tenth, after a strike and 0", {10, 0, 2, 10}, 2, true, 0, 10},
    {"tenth, after a strike and 9", {10, 9, 2, 19}, 2, true, 0, 1},
    {"tenth, after a spare of 4 and 6", {4, 6, 1, 10}, 2, true, 0, 10},
    {"tenth, after a spare of 0 and 10", {0, 10, 1, 10}, 2, true, 0, 10},
    {"no fourth ball", {10, 10, 10, 30}, 3, true, 0, -1},
};

TEST(BallAcceptance, EachBallTakesExactlyThePinsStillStanding) {
  // The extremes would expose a check that adds pins to an earlier ball and overflows.
  std::vector<int> answers = {INT_MIN, -100, 100, INT_MAX};
  for (int pins = -3; pins <= 14; ++pins) answers.push_back(pins);
  for (const AcceptanceCase& rule : kAcceptanceCases) {
    SCOPED_TRACE(rule.name);
    for (const int pins : answers) {
      SCOPED_TRACE("pins " + std::to_string(pins));
      EXPECT_EQ(isAcceptableBall(rule.current, rule.ballIndex, rule.tenthFrame, pins),
                pins >= rule.fewest && pins <= rule.most);
    }
  }
}

}  // namespace
