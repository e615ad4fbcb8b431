#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "league/match_rules.h"
#include "league/points.h"
#include "league/team_game.h"

// What is in of a match night: each of its two teams' games by number. A team
// whose game is missing has not bowled it yet, or its lane has not written it.
struct MatchGames {
  std::array<std::map<std::int32_t, TeamGame>, 2> games;
};

struct GameOutcome {
  std::int32_t game = 1;
  std::array<std::optional<TeamGame>, 2> totals;  // none: that team's game is pending
  // Decided once both teams' games are in.
  std::optional<std::array<HalfPoints, 2>> halves;
};

struct MatchOutcome {
  std::vector<GameOutcome> games;  // from game 1 to the last either team has in
  std::array<TeamGame, 2> series;  // the games in, added up
  // Decided once both teams have every game of the night in.
  std::optional<std::array<HalfPoints, 2>> seriesHalves;
  std::array<HalfPoints, 2> halves{};  // so far, the series' included
};

// The higher total with handicap takes the points; a tie splits them.
std::array<HalfPoints, 2> pointsOf(std::int32_t first, std::int32_t second, std::int32_t points);

// The night's points as the rules give them; games past the night's last are
// not the night's.
MatchOutcome matchOutcome(const MatchRules& rules, const MatchGames& match);
