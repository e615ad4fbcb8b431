/*
 * Scores bowling ball by ball on frame records. For each ball, the caller first checks it, then
 * credits it to earlier frames, records it in the current one and asks whether that frame is
 * complete. `extra` carries the state between these steps, as the count of bonus balls a completed
 * frame still waits for. playGame runs the same steps over a whole list of balls and stops at the
 * first one that cannot stand.
 */
#include "scoring/bowling_rules.h"

#include "scoring/frame_shape.h"

namespace {

constexpr std::int32_t kStrikeBonusBalls = 2;
constexpr std::int32_t kSpareBonusBalls = 1;
constexpr std::size_t kFramesOwed = kStrikeBonusBalls;

// After a second ball of the tenth frame that was a strike or made a spare, a
// full rack stands again.
bool rackIsFresh(const FrameRecord& frame) {
  // A strike followed by 4 is not a spare even with more pins to come, so the third ball meets the
  // 6 left.
  return frame.ball2 == kPinCount || isSpare(frame.ball1, frame.ball2);
}

}  // namespace

bool meetsFreshRack(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame) {
  switch (ballIndex) {
    case 0:
      return true;
    case 1:
      return tenthFrame && isStrike(current.ball1);
    default:
      return rackIsFresh(current);
  }
}

int pinsStanding(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame) {
  if (meetsFreshRack(current, ballIndex, tenthFrame)) return kPinCount;
  // A third ball without a fresh rack follows a strike and a second ball that left pins, so only
  // ball2 is taken off.
  return kPinCount - (ballIndex == 1 ? current.ball1 : current.ball2);
}

bool isAcceptableBall(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame,
                      int pins) {
  if (pins < 0 || pins > kPinCount) return false;
  switch (ballIndex) {
    case 0:
      return true;
    case 1:
      if (tenthFrame && isStrike(current.ball1)) return true;
      // After a 7, at most 3 can fall.
      return pins <= kPinCount - current.ball1;
    case 2:
      return tenthFrame && (rackIsFresh(current) || pins <= kPinCount - current.ball2);
    default:
      return false;
  }
}

void creditBonus(std::span<FrameRecord> frames, int pins) {
  // A strike is owed the next two balls, which lie in the next two frames at
  // most: only the last two completed frames can still be owed one.
  const std::size_t from = frames.size() > kFramesOwed ? frames.size() - kFramesOwed : 0;
  for (std::size_t index = from; index < frames.size(); ++index) {
    FrameRecord& frame = frames[index];
    // Strike, strike, 5: the second strike brings the first frame to 20, then the 5 brings it to
    // 25 with nothing owed, and the second frame to 15 with one ball owed.
    if (frame.extra > 0) {
      frame.score += pins;
      --frame.extra;
    }
  }
}

void recordBall(FrameRecord& current, std::uint32_t ballIndex, Ball ball) {
  const int pins = ball.foul ? 0 : ball.pins;
  current.fouls[ballIndex] = ball.foul;
  if (ballIndex == 2) {
    current.extra = pins;
    current.score = current.ball1 + current.ball2 + current.extra;
    return;
  }
  (ballIndex == 0 ? current.ball1 : current.ball2) = pins;
  current.score = current.ball1 + current.ball2;
  // Set in the tenth frame too, where a third ball overwrites it with its pins.
  current.extra = isStrike(current.ball1)                 ? kStrikeBonusBalls
                  : isSpare(current.ball1, current.ball2) ? kSpareBonusBalls
                                                          : 0;
}

bool completeFrame(FrameRecord& current, std::uint32_t ballsTaken, bool tenthFrame) {
  if (ballsTaken < ballsInFrame(tenthFrame, current.ball1, current.ball2)) return false;
  if (tenthFrame && ballsTaken == 2) {
    current.extra = 0;
    current.score = current.ball1 + current.ball2;
  }
  return true;
}

int PlayedGame::total() const {
  int sum = 0;
  for (std::size_t index = 0; index < frameCount; ++index) sum += frames[index].score;
  return sum;
}

PlayedGame playGame(std::span<const Ball> balls) {
  PlayedGame played;
  FrameRecord current;
  std::uint32_t ballIndex = 0;
  for (std::size_t index = 0; index < balls.size(); ++index) {
    const Ball& ball = balls[index];
    const bool tenthFrame = played.frameCount + 1 == kFrameCount;
    // The end of the game is tested first, so that a ball after the tenth frame is reported as
    // such whatever its pins.
    if (played.frameCount == kFrameCount ||
        (!ball.foul && !isAcceptableBall(current, ballIndex, tenthFrame, ball.pins))) {
      played.fault =
          played.frameCount == kFrameCount ? PlayFault::AfterTheEnd : PlayFault::TooManyPins;
      played.faultBall = index;
      return played;
    }
    // Only completed frames are passed, before this ball can complete its own: a strike must not
    // collect its own pins as a bonus.
    creditBonus(std::span(played.frames.data(), played.frameCount), ball.foul ? 0 : ball.pins);
    recordBall(current, ballIndex, ball);
    ++ballIndex;
    if (completeFrame(current, ballIndex, tenthFrame)) {
      played.frames[played.frameCount++] = current;
      // Written after the count has gone up, so it is the next frame's start: an opening strike
      // sets frameStarts[1] to 1.
      played.frameStarts[played.frameCount] = index + 1;
      current = {};
      ballIndex = 0;
    }
  }
  // An unfinished frame is left out of `frames` and of the total.
  if (played.frameCount < kFrameCount) played.fault = PlayFault::TooFewBalls;
  return played;
}
