#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the results screen shows of the night a game belongs to: the games its
// bowlers have played together so far, the one on the board the last.
struct BowlerSeries {
  std::string name;
  std::vector<std::int32_t> scores;  // one a game, in the order played
};

struct NightSeries {
  std::vector<std::int32_t> gameNumbers;  // as the board numbered the games
  std::vector<BowlerSeries> bowlers;      // in registration order
};
