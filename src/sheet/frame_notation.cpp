#include "sheet/frame_notation.h"

#include "scoring/frame_shape.h"

namespace {

constexpr std::size_t kLastFrame = kFrameCount - 1;

// Balls a frame takes before the next one begins.
std::size_t ballsOfFrame(std::size_t frameIndex, const std::vector<Ball>& frame) {
  return ballsInFrame(frameIndex == kLastFrame, frame[0].pins,
                      frame.size() > 1 ? frame[1].pins : 0);
}

// A ball bowled at a full rack.
std::string firstBallMark(const Ball& ball) {
  if (ball.foul) return "F";
  if (ball.pins == 0) return "-";
  if (ball.pins == kPinCount) return "X";
  return std::to_string(ball.pins);
}

// A ball bowled at what `first` left standing.
std::string secondBallMark(const Ball& first, const Ball& ball) {
  if (isSpare(first.pins, ball.pins)) return "/";
  // The tenth frame takes any count on any ball, more than the rack held
  // included; such a ball is written as it would be at a full rack.
  return firstBallMark(ball);
}

}  // namespace

std::array<std::vector<Ball>, kFrameCount> splitFrames(const std::vector<Ball>& balls) {
  std::array<std::vector<Ball>, kFrameCount> frames;
  std::size_t next = 0;
  for (std::size_t frameIndex = 0; frameIndex < kFrameCount && next < balls.size(); ++frameIndex) {
    std::vector<Ball>& frame = frames[frameIndex];
    frame.push_back(balls[next++]);
    while (next < balls.size() && frame.size() < ballsOfFrame(frameIndex, frame)) {
      frame.push_back(balls[next++]);
    }
  }
  return frames;
}

std::string frameNotation(const std::vector<Ball>& frame) {
  std::string notation;
  // The ball before, when it left pins standing for this one.
  const Ball* standing = nullptr;
  for (const Ball& ball : frame) {
    if (standing == nullptr) {
      notation += firstBallMark(ball);
      standing = isStrike(ball.pins) ? nullptr : &ball;
    } else {
      notation += secondBallMark(*standing, ball);
      standing = nullptr;
    }
  }
  return notation;
}
