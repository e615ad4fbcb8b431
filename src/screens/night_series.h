#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the results screen shows of the night a game belongs to: the games its
// bowlers have played together so far, the one on the board the last.
struct BowlerSeries {
  std::string name;
  std::vector<std::int32_t> scores;  // one a game, in the order played
  // In a league night, every bowler's: fixed from the night's start.
  std::optional<std::int32_t> handicap = std::nullopt;
};

struct NightSeries {
  std::vector<std::int32_t> gameNumbers;  // as the board numbered the games
  std::vector<BowlerSeries> bowlers;      // in registration order
};
