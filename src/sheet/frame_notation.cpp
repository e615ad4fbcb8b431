#include "sheet/frame_notation.h"

#include <algorithm>

#include "scoring/frame_shape.h"

namespace {

constexpr std::size_t kLastFrame = kFrameCount - 1;

// A ball bowled at a full rack.
void appendFirstBallMark(std::string& notation, const Ball& ball) {
  if (ball.foul) {
    notation += 'F';
  } else if (ball.pins == 0) {
    notation += '-';
  } else if (ball.pins == kPinCount) {
    notation += 'X';
  } else if (ball.pins > 0 && ball.pins < kPinCount) {
    notation += static_cast<char>('0' + ball.pins);
  } else {
    notation += std::to_string(ball.pins);
  }
}

// A ball bowled at what `first` left standing.
void appendSecondBallMark(std::string& notation, const Ball& first, const Ball& ball) {
  if (isSpare(first.pins, ball.pins)) {
    notation += '/';
  } else {
    // The tenth frame takes any count on any ball, more than the rack held
    // included; such a ball is written as it would be at a full rack.
    appendFirstBallMark(notation, ball);
  }
}

}  // namespace

std::array<std::span<const Ball>, kFrameCount> frameSpans(std::span<const Ball> balls) {
  std::array<std::span<const Ball>, kFrameCount> frames;
  std::size_t next = 0;
  for (std::size_t frameIndex = 0; frameIndex < kFrameCount && next < balls.size(); ++frameIndex) {
    // The first two balls tell how many the frame takes.
    const int first = balls[next].pins;
    const int second = next + 1 < balls.size() ? balls[next + 1].pins : 0;
    const std::size_t wanted = ballsInFrame(frameIndex == kLastFrame, first, second);
    const std::size_t taken = std::min(wanted, balls.size() - next);
    frames[frameIndex] = balls.subspan(next, taken);
    next += taken;
  }
  return frames;
}

std::array<std::vector<Ball>, kFrameCount> splitFrames(const std::vector<Ball>& balls) {
  std::array<std::vector<Ball>, kFrameCount> frames;
  const auto spans = frameSpans(balls);
  for (std::size_t index = 0; index < kFrameCount; ++index) {
    frames[index].assign(spans[index].begin(), spans[index].end());
  }
  return frames;
}

std::string frameNotation(std::span<const Ball> frame) {
  std::string notation;
  appendFrameNotation(notation, frame);
  return notation;
}

void appendFrameNotation(std::string& notation, std::span<const Ball> frame) {
  // The ball before, when it left pins standing for this one.
  const Ball* standing = nullptr;
  for (const Ball& ball : frame) {
    if (standing == nullptr) {
      appendFirstBallMark(notation, ball);
      standing = isStrike(ball.pins) ? nullptr : &ball;
    } else {
      appendSecondBallMark(notation, *standing, ball);
      standing = nullptr;
    }
  }
}
