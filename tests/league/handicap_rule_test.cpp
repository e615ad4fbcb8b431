/*
 * Checks handicapFor against a table of rules and averages, each row changing one thing about the
 * rule or the average: the rounding, the cap, the sign or the limits of the percentage.
 */
#include "league/handicap_rule.h"

#include <gtest/gtest.h>

namespace {

// Left out, the last two arguments give a rule with no cap and no handicap below 0.
HandicapRule rule(std::int32_t basis, std::int32_t percent,
                  std::optional<std::int32_t> most = std::nullopt, bool negative = false) {
  return {basis, percent, most, negative};
}

TEST(HandicapRule, EachAverageGivesTheShareOfItsShortfallTheLeagueSets) {
  const struct {
    const char* what;
    HandicapRule rule;
    std::int32_t average;
    std::int32_t handicap;
  } cases[] = {
      // (220 - 150) x 90 / 100 = 63.
      {"a usual league", rule(220, 90), 150, 63},
      // (220 - 151) x 90 / 100 = 62.1: the fraction dropped.
      {"the fraction dropped", rule(220, 90), 151, 62},
      {"the average at the basis", rule(220, 90), 220, 0},
      {"above the basis, no negative handicap", rule(220, 90), 231, 0},
      // (220 - 231) x 90 / 100 = -9.9: toward zero, -9.
      {"above the basis, negative allowed", rule(220, 90, std::nullopt, true), 231, -9},
      {"capped", rule(220, 90, 80), 100, 80},
      {"under the cap", rule(220, 90, 80), 150, 63},
      {"a cap of 0 allows none", rule(220, 90, 0), 100, 0},
      // A cap bounds the handicap from above only.
      {"negative under a cap", rule(200, 100, 50, true), 230, -30},
      {"100 percent", rule(220, 100), 150, 70},
      {"0 percent", rule(220, 0), 150, 0},
      {"an average of 0", rule(220, 90), 0, 198},
  };
  for (const auto& example : cases) {
    // The cap applies after the percentage: an average of 100 gives (220 - 100) x 90 / 100 = 108,
    // cut to 80. A failing row prints its name and the rest still run.
    EXPECT_EQ(handicapFor(example.rule, example.average), example.handicap) << example.what;
  }
}

}  // namespace
