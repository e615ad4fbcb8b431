#pragma once

#include <vector>

#include "console/console_operations.h"
#include "scoring/player.h"

// The console the game is drawn in: as wide as the scoreboard with room to
// spare, and as high as the registration needs until the players are known.
inline constexpr int kConsoleWidth = kDefaultConsoleSize.column;
inline constexpr int kRegistrationHeight = kDefaultConsoleSize.row;
inline constexpr const char* kWindowTitle = "Tenvale Bowling!";

namespace screens {

// Sizes the console for `players` (84 x 3n + 28), clears it, draws the pins
// and lists the players, named or not; the cursor ends where the question goes.
void drawTitleScreen(const std::vector<Player>& players);

}  // namespace screens
