#pragma once

#include "screens/game_view.h"

namespace screens {

// Clears the console and draws the grid with every completed frame's marks,
// the names and running totals, the current player in yellow, and the turn
// line; the cursor ends two rows below it, where the question goes.
void drawScoreboard(const GameView& game);

}  // namespace screens
