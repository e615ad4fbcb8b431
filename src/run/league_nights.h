#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "league/bowler_records.h"
#include "league/league.h"
#include "league/night_handicap.h"
#include "sheet/finished_game.h"

struct LeagueNightsOpening;

// A run's nights in a league: each night's handicaps reckoned at its start
// from the score sheet's games as they stand then (without a sheet, from the
// entering averages alone).
class LeagueNights {
 public:
  // Reads the league file and, when there is one, the score sheet; refused
  // when either cannot be used.
  static LeagueNightsOpening open(const std::string& leaguePath,
                                  const std::optional<std::string>& sheetPath);

  // Each bowler's handicap for a night that begins now, in their order.
  std::vector<std::int32_t> handicapsFor(const std::vector<std::string>& bowlers);
  // A bowler's average and handicap for the match night keyed `night` (as
  // matchNightKey gives it): as of its start, its rows in the sheet left out.
  NightHandicap ratingOf(std::string_view bowler, std::string_view night);
  // A final game of the run, kept in case the sheet cannot be read again.
  void gameFinal(const FinishedGame& game);

  const League& league() const { return league_; }

 private:
  LeagueNights(League league, std::optional<std::string> sheetPath, BowlerRecords records)
      : league_(std::move(league)), sheetPath_(std::move(sheetPath)), known_(std::move(records)) {}

  League league_;
  std::optional<std::string> sheetPath_;
  // The sheet as read at the start and the run's games since.
  BowlerRecords known_;
};

struct LeagueNightsOpening {
  std::optional<LeagueNights> nights;
  std::string refusal;  // one line, with its line end, when there are none
};
