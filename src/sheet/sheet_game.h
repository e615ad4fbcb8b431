#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "scoring/ball.h"

// One bowler's part of a finished game, as the sheet records it.
struct SheetBowler {
  std::string name;         // as typed
  std::vector<Ball> balls;  // every ball in order
  std::int32_t score = 0;   // the game's total
  friend bool operator==(const SheetBowler&, const SheetBowler&) = default;
};

// A finished game: what the score sheet keeps of it.
struct SheetGame {
  std::chrono::system_clock::time_point started;  // when its night was registered
  std::int32_t lane = 1;
  std::int32_t game = 1;
  std::vector<SheetBowler> bowlers;  // in the order of turns
  friend bool operator==(const SheetGame&, const SheetGame&) = default;
};
