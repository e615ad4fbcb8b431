/*
 * Folds games one at a time into a record per bowler, with running totals per bowler and night
 * behind the series highs.
 */
#include "league/bowler_records.h"

#include <algorithm>

void BowlerRecords::add(std::string_view night, const GameBowler& bowler) {
  // An absent bowler's or a vacancy's score counts for a team, never for a bowler.
  if (bowler.kind == ScoreKind::Absent || bowler.kind == ScoreKind::Vacancy) return;
  const std::int32_t withHandicap = bowler.score + bowler.handicap.value_or(0);
  // A first game creates a zeroed record here.
  BowlerRecord& record = byName_[bowler.name];
  record.name = bowler.name;
  ++record.games;
  record.pins += bowler.score;
  record.highGame = std::max(record.highGame, bowler.score);
  record.highHandicapGame = std::max(record.highHandicapGame, withHandicap);
  // The night's total grows with each game and is compared each time: games of 150 and 180 raise
  // highSeries to 150, then 330.
  Series& series = series_[{bowler.name, std::string(night)}];
  series.scratch += bowler.score;
  series.withHandicap += withHandicap;
  record.highSeries = std::max(record.highSeries, series.scratch);
  record.highHandicapSeries = std::max(record.highHandicapSeries, series.withHandicap);
}

const BowlerRecord* BowlerRecords::of(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &found->second;
}

std::vector<BowlerRecord> BowlerRecords::all() const {
  std::vector<BowlerRecord> records;
  for (const auto& [name, record] : byName_) records.push_back(record);
  return records;
}
