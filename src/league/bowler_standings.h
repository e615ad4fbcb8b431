#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "league/bowler_records.h"
#include "league/league.h"

// One bowler's line of a league's standings.
struct BowlerStanding {
  std::string bowler;  // as typed
  std::int32_t games = 0;
  std::int32_t pins = 0;
  std::optional<std::int32_t> average;  // their own; none before their first game
  std::int32_t nextHandicap = 0;        // for the league's next night
  std::int32_t highGame = 0;
  std::int32_t highHandicapGame = 0;  // with each game's own handicap
  std::int32_t highSeries = 0;
  std::int32_t highHandicapSeries = 0;
  friend bool operator==(const BowlerStanding&, const BowlerStanding&) = default;
};

// Every bowler of the sheet, then those of the league file who have bowled no
// game yet: best average first, ties by name.
std::vector<BowlerStanding> bowlerStandings(const League& league, const BowlerRecords& records);

// The bowlers' table as `--standings` prints it with a league: a heading, the
// column heads and a line per bowler, each column as wide as its widest value.
std::string bowlerStandingsText(const std::vector<BowlerStanding>& standings);
