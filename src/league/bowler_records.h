#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/finished_game.h"

// What the store's games say of one bowler: their own games only, never an
// absent bowler's or a vacancy's score.
struct BowlerRecord {
  std::string name;  // as typed
  std::int32_t games = 0;
  std::int32_t pins = 0;  // the games' scores added up
  std::int32_t highGame = 0;
  std::int32_t highHandicapGame = 0;  // a game's score and its handicap
  std::int32_t highSeries = 0;        // the best night's scores added up
  std::int32_t highHandicapSeries = 0;
  // As leagues reckon it: the pins over the games, the fraction dropped.
  std::int32_t average() const { return games == 0 ? 0 : pins / games; }
  friend bool operator==(const BowlerRecord&, const BowlerRecord&) = default;
};

// Every bowler's record, built a game at a time as the store's entries are
// read: memory grows with bowlers and nights, not with games.
struct BowlerRecords {
  // The bowler's part of a game of the night `night` (its identity). A row
  // without a handicap counts as one of 0.
  void add(std::string_view night, const GameBowler& bowler);
  // Null when the bowler has bowled no game.
  const BowlerRecord* of(std::string_view name) const;
  // By name.
  std::vector<BowlerRecord> all() const;

 private:
  struct Series {
    std::int32_t scratch = 0;
    std::int32_t withHandicap = 0;
  };
  std::map<std::string, BowlerRecord, std::less<>> byName_;
  std::map<std::pair<std::string, std::string>, Series> series_;  // by bowler and night
};
