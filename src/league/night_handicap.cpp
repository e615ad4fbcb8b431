/*
 * Picks the average a bowler starts a night on, from their stored games or the league's entering
 * figure, and derives the handicap from it. The list form asks the single form for each name.
 */
#include "league/night_handicap.h"

std::optional<std::int32_t> averageAtNightStart(const League& league, const BowlerRecord* record,
                                                const LeagueBowler* entry) {
  const std::int32_t games = record == nullptr ? 0 : record->games;
  // The `games > 0` test matters when establishedAfter is 0: a bowler without games must still get
  // the entering average.
  const bool established = games > 0 && games >= league.establishedAfter;
  if (entry != nullptr && entry->enteringAverage && !established) return entry->enteringAverage;
  // Without an entering average, the first night establishes the average,
  // however few its games.
  if (games > 0) return record->average();
  return std::nullopt;
}

NightHandicap nightHandicapOf(const League& league, const BowlerRecords& records,
                              std::string_view bowler) {
  NightHandicap night;
  night.average = averageAtNightStart(league, records.of(bowler), league.bowlerNamed(bowler));
  if (night.average && league.handicap)
    night.handicap = handicapFor(*league.handicap, *night.average);
  return night;
}

std::vector<std::int32_t> nightHandicaps(const League& league, const BowlerRecords& records,
                                         const std::vector<std::string>& bowlers) {
  std::vector<std::int32_t> handicaps;
  // A bowler without an average still adds a 0, so handicaps stay matched to `bowlers` by index.
  for (const std::string& bowler : bowlers) {
    handicaps.push_back(nightHandicapOf(league, records, bowler).handicap);
  }
  return handicaps;
}
