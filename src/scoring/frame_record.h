#pragma once

#include <array>
#include <cstdint>

inline constexpr int kPinCount = 10;
inline constexpr int kFrameCount = 10;

// One frame. In frames 1 to 9 `extra` counts the bonus balls still owed; in the
// completed tenth frame it holds the third ball's pins (0 without a third ball).
struct FrameRecord {
  std::int32_t ball1 = 0;
  std::int32_t ball2 = 0;
  std::int32_t extra = 0;
  std::int32_t score = 0;
  // By box (ball1, ball2, extra): whether that ball was a foul, which counts 0
  // and is marked apart from a miss.
  std::array<bool, 3> fouls{};
  friend bool operator==(const FrameRecord&, const FrameRecord&) = default;
};
