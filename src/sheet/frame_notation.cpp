#include "sheet/frame_notation.h"

#include <algorithm>
#include <cstdint>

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

// A ball as a digit of the table's index: its pins, or one past 10 for a foul.
constexpr int kBallCodes = kPinCount + 2;
constexpr int kFoulCode = kPinCount + 1;
constexpr std::size_t kMostBalls = 3;

bool hasCode(const Ball& ball) {
  return ball.foul || (ball.pins >= 0 && ball.pins <= kPinCount);
}

int codeOf(const Ball& ball) {
  return ball.foul ? kFoulCode : ball.pins;
}

Ball ballOf(int code) {
  return code == kFoulCode ? Ball{0, true} : Ball{code, false};
}

// A frame's marks, one character a ball, packed into a word, the first in the
// low byte: a frame of up to three is told by one comparison.
std::uint32_t packedMarks(std::string_view marks) {
  std::uint32_t word = 0;
  for (std::size_t index = 0; index < marks.size(); ++index) {
    word |= std::uint32_t{static_cast<unsigned char>(marks[index])} << (8 * index);
  }
  return word;
}

// Every frame of one to three balls, by its balls' codes. Each ball of such a
// frame has a mark of one character, so its notation is as long as it has balls.
class NotationTable {
 public:
  NotationTable() {
    for (std::size_t length = 1; length <= kMostBalls; ++length) {
      const int count = power(length);
      for (int codes = 0; codes < count; ++codes) {
        std::vector<Ball> frame;
        for (int rest = codes, index = 0; index < static_cast<int>(length);
             ++index, rest /= kBallCodes) {
          frame.push_back(ballOf(rest % kBallCodes));
        }
        notations_[length - 1].push_back(packedMarks(frameNotation(frame)));
      }
    }
  }

  std::uint32_t of(std::size_t length, int codes) const {
    return notations_[length - 1][static_cast<std::size_t>(codes)];
  }

 private:
  static int power(std::size_t length) {
    int count = 1;
    for (std::size_t index = 0; index < length; ++index) count *= kBallCodes;
    return count;
  }

  std::array<std::vector<std::uint32_t>, kMostBalls> notations_;
};

}  // namespace

bool isFrameNotation(std::span<const Ball> frame, std::string_view written) {
  static const NotationTable table;
  if (frame.empty() || frame.size() > kMostBalls) return frameNotation(frame) == written;
  int codes = 0;
  for (std::size_t index = frame.size(); index-- > 0;) {
    if (!hasCode(frame[index])) return frameNotation(frame) == written;
    codes = codes * kBallCodes + codeOf(frame[index]);
  }
  // Each tabled ball has a mark of one character.
  if (written.size() != frame.size()) return false;
  return packedMarks(written) == table.of(frame.size(), codes);
}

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
