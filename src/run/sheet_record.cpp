/*
 * Pairs each of the night's bowlers with the finished game's result at the same index, stopping at
 * the shorter list.
 */
#include "run/sheet_record.h"

#include <cstddef>

SheetGame sheetGameOf(const Night& night, const FinishedGame& game) {
  SheetGame record{night.started, game.laneNumber, game.gameNumber, {}};
  for (std::size_t i = 0; i < game.bowlers.size() && i < night.bowlers.size(); ++i) {
    record.bowlers.push_back({night.bowlers[i], game.bowlers[i].balls, game.bowlers[i].score});
  }
  return record;
}
