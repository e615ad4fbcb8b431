#pragma once

#include <cstdint>
#include <vector>

#include "scoring/player.h"

// What the scoreboard and the results screen draw of a game: a copy, so that
// drawing can never change the game.
struct GameView {
  std::int32_t laneNumber = 1;
  std::int32_t gameNumber = 1;
  std::vector<Player> players;     // in registration order
  std::int32_t currentPlayer = 0;  // the one highlighted and named in the turn line
};
