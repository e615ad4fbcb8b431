#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/bowler_records.h"
#include "league/league.h"

// What a bowler bowls a night on, reckoned at its start and kept all night.
struct NightHandicap {
  // Their own average once the store holds `establishedAfter` of their games
  // (or they have no entering average and some games), else the entering
  // one; none for a bowler with neither, who bowls the night without handicap.
  std::optional<std::int32_t> average;
  std::int32_t handicap = 0;  // 0 in a scratch league
  friend bool operator==(const NightHandicap&, const NightHandicap&) = default;
};

// The average a night starts from: `record` the bowler's games so far (null
// when none), `entry` the league file's line for them (null when it has none).
std::optional<std::int32_t> averageAtNightStart(const League& league, const BowlerRecord* record,
                                                const LeagueBowler* entry);

// The bowler's average and handicap for a night that starts with `records`.
NightHandicap nightHandicapOf(const League& league, const BowlerRecords& records,
                              std::string_view bowler);

// Each bowler's handicap for the night, in their order.
std::vector<std::int32_t> nightHandicaps(const League& league, const BowlerRecords& records,
                                         const std::vector<std::string>& bowlers);
