#pragma once

#include <cstdint>

#include "scoring/ball.h"
#include "scoring/player.h"

// What a bowler answered at the ball question: a pin count the player's next
// ball may take, a foul, or a request to take back the game's last ball.
struct BallAnswer {
  bool takeBack = false;
  int pins = 0;       // when not taking back; 0 for a foul
  bool foul = false;  // "f" or "foul"
  // No word came: the input had ended, and the ball is taken as 0.
  bool unanswered = false;

  Ball ball() const { return {pins, foul}; }
};

// Asks on the cursor's row until the answer will do for the player's next ball
// of frame `frameNumber`; a foul will do for any ball, "undo" only when
// `mayTakeBack`.
BallAnswer askForBall(const Player& player, std::int32_t frameNumber, bool mayTakeBack);
