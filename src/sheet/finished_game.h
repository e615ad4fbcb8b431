#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scoring/ball.h"

// A final game as the store keeps it: the run builds it once, and the series,
// the league and the sheet read the same record.

enum class ScoreKind { Bowled, Absent, Vacancy, Substitute };

struct GameBowler {
  std::string name;         // as typed
  std::vector<Ball> balls;  // every ball in order; none for an absent bowler or a vacancy
  std::int32_t score = 0;   // the game's total; an absent bowler's or a vacancy's set score
  std::optional<std::int32_t> handicap;  // in a league night; else none
  std::string team;                      // in a league match; else empty
  ScoreKind kind = ScoreKind::Bowled;
  std::string standsInFor;  // a substitute's absent bowler; else empty
  friend bool operator==(const GameBowler&, const GameBowler&) = default;
};

struct FinishedGame {
  std::string night;                              // the night's identity: no two nights share one
  std::chrono::system_clock::time_point started;  // when its night was registered
  std::int32_t lane = 1;
  std::int32_t game = 1;
  std::string match;                // a league match's name, alike on both lanes; else empty
  std::vector<GameBowler> bowlers;  // in the order of turns
  friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};
