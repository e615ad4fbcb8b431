#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sheet/finished_game.h"

// One team's game: its places' scores and handicaps added up, absent bowlers'
// and vacancies' set scores among them.
struct TeamGame {
  std::int32_t scratch = 0;
  std::int32_t handicap = 0;
  std::int32_t withHandicap() const { return scratch + handicap; }
  void add(std::int32_t score, std::int32_t bowlerHandicap) {
    scratch += score;
    handicap += bowlerHandicap;
  }
  friend bool operator==(const TeamGame&, const TeamGame&) = default;
};

// The game of the bowlers of `team` among `bowlers`.
TeamGame teamGameOf(const std::vector<GameBowler>& bowlers, std::string_view team);
