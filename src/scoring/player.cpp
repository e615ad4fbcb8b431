#include "scoring/player.h"

#include "console/console_screen.h"
#include "console/prompts.h"
#include "scoring/bowling_rules.h"

namespace {
constexpr const char* kBallQuestion = " How many pins were hit on this bowl? ";
}  // namespace

bool Player::bowl(std::int32_t frameNumber) {
  const bool tenthFrame = frameNumber == kFrameCount;
  const int questionRow = cursorPosition().row;
  int pins = -1;
  do {
    // A refused answer is blanked and the question put again on its own row.
    moveCursor(cursorPosition().column, questionRow);
    clearRows(questionRow);
    pins = promptInt(kBallQuestion);
  } while (!isAcceptableBall(current, ballIndex, tenthFrame, pins));

  creditBonus(frames, pins);
  recordBall(current, ballIndex, pins);
  ++ballIndex;
  if (!completeFrame(current, ballIndex, tenthFrame)) return false;
  frames.push_back(current);
  current = {};
  ballIndex = 0;
  return true;
}

int Player::total() const {
  int sum = 0;
  for (const FrameRecord& frame : frames) sum += frame.score;
  return sum;
}
