#pragma once

#include <cstdint>

#include "scoring/player.h"

// What a bowler answered at the ball question: a pin count the player's next
// ball may take, or a request to take back the game's last ball.
struct BallAnswer {
  bool takeBack = false;
  int pins = 0;  // when not taking back
};

// Asks on the cursor's row until the answer will do for the player's next ball
// of frame `frameNumber`; "undo" will do only when `mayTakeBack`.
BallAnswer askForBall(const Player& player, std::int32_t frameNumber, bool mayTakeBack);
