#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/night_series.h"
#include "sheet/finished_game.h"

// The night in play: its bowlers and what its series needs of their games.
// Each game itself goes to the store once final and is not kept here, so a
// night of any length costs the same for each game and keeps only its newest
// scores and the totals of the rest.
struct Night {
  std::string identity;                           // no two nights share one
  std::chrono::system_clock::time_point started;  // when its bowlers finished registering
  std::vector<std::string> bowlers;               // names as typed, in registration order
  // In a league night, each bowler's handicap (by registration order), fixed
  // at the night's start; none outside a league.
  std::optional<std::vector<std::int32_t>> handicaps;
  std::int32_t finalGames = 0;  // how many of its games are final
  // The newest final games' numbers, as the board showed them, and by bowler
  // their scores: at least the newest kSeriesGamesKept, fewer than twice that.
  std::vector<std::int32_t> gameNumbers;
  std::vector<std::vector<std::int32_t>> scores;
  // By bowler, the total of the final games older than those kept.
  std::vector<std::int32_t> earlierTotals;

  // A final game's scores, by its bowlers in registration order.
  void addScores(const FinishedGame& game);
  // The series with the game on the board the last: its number and each
  // bowler's score so far.
  NightSeries seriesWith(std::int32_t gameNumber,
                         const std::vector<std::int32_t>& boardScores) const;
};
