#pragma once

#include <string>
#include <vector>

#include "sheet/finished_game.h"

// The final games a run told its store, night by night: a night's games share
// its identity, and no two nights do.
inline std::vector<std::vector<FinishedGame>> nightsOf(const std::vector<FinishedGame>& told) {
  std::vector<std::vector<FinishedGame>> nights;
  for (const FinishedGame& game : told) {
    if (nights.empty() || nights.back().front().night != game.night) nights.emplace_back();
    nights.back().push_back(game);
  }
  return nights;
}
