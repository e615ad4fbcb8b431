#pragma once

#include <cstdint>

#include "scoring/ball.h"
#include "scoring/player.h"
#include "screens/game_view.h"
#include "screens/presentation.h"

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

// Asks until the answer will do for the current player's next ball of frame
// `frameNumber`: a count or a score sheet's mark that the pins standing allow,
// a foul for any ball, "undo" only when `mayTakeBack`. "score" and each
// refusal are told to `shown`, and the question put again.
BallAnswer askForBall(Presentation& shown, const GameView& game, std::int32_t frameNumber,
                      bool mayTakeBack);
// As the board asks it, on the cursor's row.
BallAnswer askForBall(const Player& player, std::int32_t frameNumber, bool mayTakeBack);
