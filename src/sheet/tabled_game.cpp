#include "sheet/tabled_game.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scoring/bowling_rules.h"
#include "sheet/frame_notation.h"

namespace {

// A ball as a digit of the table's index: its pins, 11 for a foul, 12 for no
// ball (past the game's last).
constexpr int kFoulCode = kPinCount + 1;
constexpr int kNoBall = kPinCount + 2;
constexpr int kCodes = kPinCount + 3;
// A frame's own balls and those that may still owe it a bonus: three at most.
constexpr std::size_t kWindow = 3;
constexpr std::size_t kWindows = std::size_t{kCodes} * kCodes * kCodes;
constexpr std::size_t kMostBalls = 21;

struct TabledFrame {
  // The notation's marks packed, the first in the low byte, its length in the
  // high byte: compared with a written frame in one step.
  std::uint32_t marks = 0;
  std::uint32_t balls = 0;  // the balls the frame takes; 0 when the rules refuse it
  std::int32_t score = 0;   // with the bonus that the balls after it give
};

Ball ballOf(int code) {
  return code == kFoulCode ? Ball{0, true} : Ball{code, false};
}

int codeOf(const Ball& ball) {
  return ball.foul ? kFoulCode : ball.pins;
}

// Text of up to three bytes as a tabled frame's marks; longer text is no
// frame's (0).
std::uint32_t packedText(std::string_view text) {
  if (text.size() > kWindow) return 0;
  std::uint32_t word = static_cast<std::uint32_t>(text.size()) << 24;
  for (std::size_t index = 0; index < text.size(); ++index) {
    word |= std::uint32_t{static_cast<unsigned char>(text[index])} << (8 * index);
  }
  return word;
}

// The frame that begins with the window's balls, bowled as playGame bowls
// one: each ball accepted, recorded and the frame completed by the rules, then
// the following balls credited to it.
TabledFrame playedFrame(const std::array<int, kWindow>& codes, bool tenthFrame) {
  FrameRecord frame{};
  std::vector<Ball> own;
  std::uint32_t taken = 0;
  for (bool complete = false; !complete;) {
    if (taken == kWindow || codes[taken] == kNoBall) return {};
    const Ball ball = ballOf(codes[taken]);
    if (!ball.foul && !isAcceptableBall(frame, taken, tenthFrame, ball.pins)) return {};
    recordBall(frame, taken, ball);
    own.push_back(ball);
    complete = completeFrame(frame, ++taken, tenthFrame);
  }
  // Nothing follows the tenth frame; a ball that is not there credits nothing.
  for (std::size_t index = taken; index < kWindow && !tenthFrame; ++index) {
    const Ball ball = codes[index] == kNoBall ? Ball{} : ballOf(codes[index]);
    creditBonus(std::span(&frame, 1), ball.foul ? 0 : ball.pins);
  }
  const std::string notation = frameNotation(own);
  // Each of these balls has a mark of one character; were one longer, the
  // frame would be left to the ball-by-ball check.
  if (notation.size() != taken) return {};
  return {packedText(notation), taken, frame.score};
}

class FrameTable {
 public:
  FrameTable() {
    for (std::size_t index = 0; index < kWindows; ++index) {
      const std::array<int, kWindow> codes = {
          static_cast<int>(index / (std::size_t{kCodes} * kCodes)),
          static_cast<int>(index / kCodes % kCodes), static_cast<int>(index % kCodes)};
      early_[index] = playedFrame(codes, false);
      tenth_[index] = playedFrame(codes, true);
    }
  }

  // The window of three balls from `codes`, as the table's index.
  static std::uint16_t windowAt(const std::uint8_t* codes) {
    return static_cast<std::uint16_t>((codes[0] * kCodes + codes[1]) * kCodes + codes[2]);
  }

  const TabledFrame& frame(bool tenthFrame, std::uint16_t window) const {
    return tenthFrame ? tenth_[window] : early_[window];
  }

 private:
  std::array<TabledFrame, kWindows> early_;  // frames 1 to 9
  std::array<TabledFrame, kWindows> tenth_;
};

}  // namespace

std::optional<int> tabledGameTotal(std::span<const Ball> balls,
                                   std::span<const std::string_view> written) {
  static const FrameTable table;
  if (balls.size() > kMostBalls || written.size() != kFrameCount) return std::nullopt;
  // The codes, and no ball past the last for the windows that reach beyond it.
  std::array<std::uint8_t, kMostBalls + kWindow> codes;
  codes.fill(kNoBall);
  for (std::size_t index = 0; index < balls.size(); ++index) {
    if (balls[index].pins < 0 || balls[index].pins > kPinCount) return std::nullopt;
    codes[index] = static_cast<std::uint8_t>(codeOf(balls[index]));
  }
  // Every ball's window first, apart from one another; then the frames, with
  // no branch on what they are: a refused frame takes no balls and spoils the
  // game, which is told once at the end.
  std::array<std::uint16_t, kMostBalls> windows;
  for (std::size_t index = 0; index < kMostBalls; ++index) {
    windows[index] = FrameTable::windowAt(codes.data() + index);
  }
  std::size_t at = 0;
  int total = 0;
  int whole = 1;
  for (std::size_t frameIndex = 0; frameIndex < kFrameCount; ++frameIndex) {
    const TabledFrame& frame = table.frame(frameIndex + 1 == kFrameCount, windows[at]);
    whole &= int{frame.balls != 0} & int{frame.marks == packedText(written[frameIndex])};
    total += frame.score;
    at += frame.balls;
  }
  if (whole == 0 || at != balls.size()) return std::nullopt;
  return total;
}
