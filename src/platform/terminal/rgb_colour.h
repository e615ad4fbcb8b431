#pragma once

#include <cstdint>

// A colour as a terminal reports it, 8 bits a channel.
struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};
