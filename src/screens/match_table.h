#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/night_series.h"

// What the results screen shows of a league match: each team's game on the
// board with its point, the match's points so far and, after the night's
// last game, the series with its point.
struct TeamResult {
  std::string team;
  bool pending = false;  // its game is not in yet: its lane has not written it
  std::int32_t scratch = 0;
  std::int32_t handicap = 0;
  std::string gamePoints;                          // empty while the game is undecided
  std::string matchPoints;                         // so far
  std::optional<std::int32_t> seriesWithHandicap;  // after the night's last game
  std::string seriesPoints;                        // empty while the series is undecided
};

struct MatchTable {
  std::int32_t game = 1;          // the game on the board, as the night numbers it
  std::vector<TeamResult> teams;  // the match's two; none outside a match
  // The lane's absent bowlers and vacancies, their set score each game: in
  // the bowlers' table, never in its best game or series.
  std::vector<BowlerSeries> setPlaces = {};
};

// A team's name is at most this wide, so that the table fits beside the trophy.
inline constexpr int kTeamNameColumns = 12;

// The table's lines, at most 46 columns: the heads, then a line per team.
std::vector<std::string> matchTableLines(const MatchTable& table);
