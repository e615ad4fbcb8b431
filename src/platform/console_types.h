#pragma once

#include <cstddef>
#include <cstdint>

// The records that pass between the console layer and its device, shaped like
// the console's own: signed 16-bit cell counts, a 16-bit attribute word.

// A count of cells or a position, as the console's 16-bit fields hold them.
inline constexpr int kSmallestCoordinate = -32768;
inline constexpr int kLargestCoordinate = 32767;

struct Coord {
  std::int16_t column = 0;
  std::int16_t row = 0;
  friend bool operator==(const Coord&, const Coord&) = default;
};

// Inclusive corners, as the console gives a window.
struct WindowRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct ScreenBufferInfo {
  Coord size;
  Coord cursor;
  std::uint16_t attributes = 0;
  WindowRect window;
  Coord maximumWindowSize;
  friend bool operator==(const ScreenBufferInfo&, const ScreenBufferInfo&) = default;
};

// Attribute bits: foreground in bits 0-3, background in bits 4-7.
inline constexpr std::uint16_t kForegroundBlue = 0x01;
inline constexpr std::uint16_t kForegroundGreen = 0x02;
inline constexpr std::uint16_t kForegroundRed = 0x04;
inline constexpr std::uint16_t kForegroundIntensity = 0x08;
inline constexpr std::uint16_t kForegroundMask = 0x0F;
inline constexpr std::uint16_t kBackgroundMask = 0xF0;
inline constexpr std::uint16_t kDefaultAttributes = 0x07;  // light grey on black

inline constexpr std::uint16_t kYellow = 14;
inline constexpr std::uint16_t kLightGrey = 7;

// The console the game asks for at each registration, 84 x 30, and the size a
// screen buffer starts at.
inline constexpr Coord kDefaultConsoleSize{84, 30};
// Clearing rows blanks their first 80 columns; an answer stays within them.
inline constexpr int kClearedColumnCount = 80;

// A console keeps at most this many characters of a title.
inline constexpr std::size_t kLongestTitle = 1023;
