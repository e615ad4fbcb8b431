/*
 * Applies the rules to one bowler's own frames, with the frame number telling only whether it is
 * the tenth. The ball is taken as given, so callers check it with accepts first.
 */
#include "scoring/player.h"

#include "scoring/bowling_rules.h"

bool Player::accepts(std::int32_t frameNumber, int pins) const {
  return isAcceptableBall(current, ballIndex, frameNumber == kFrameCount, pins);
}

int Player::pinsStanding(std::int32_t frameNumber) const {
  return ::pinsStanding(current, ballIndex, frameNumber == kFrameCount);
}

bool Player::meetsFreshRack(std::int32_t frameNumber) const {
  return ::meetsFreshRack(current, ballIndex, frameNumber == kFrameCount);
}

bool Player::bowl(std::int32_t frameNumber, Ball ball) {
  const bool tenthFrame = frameNumber == kFrameCount;
  // Bonuses go out before this ball's frame joins `frames`, or a strike would be credited to
  // itself.
  creditBonus(frames, ball.foul ? 0 : ball.pins);
  recordBall(current, ballIndex, ball);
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
