#pragma once

#include <cstdint>
#include <optional>

// How a handicap league evens its bowlers out: a share of what each one's
// average falls short of the basis.
struct HandicapRule {
  std::int32_t basis = 0;            // pins
  std::int32_t percent = 100;        // of the difference; 0 to 100
  std::optional<std::int32_t> most;  // the largest handicap; none: no cap
  bool negative = false;             // an average above the basis gives a handicap below 0
  friend bool operator==(const HandicapRule&, const HandicapRule&) = default;
};

// (basis - average) x percent / 100, the fraction dropped toward zero, at most
// `most`, and 0 in place of a negative one unless the rule allows those.
std::int32_t handicapFor(const HandicapRule& rule, std::int32_t average);
