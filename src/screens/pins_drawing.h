#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kPinsDrawingHeight = 13;

// The title screen's picture: a bowling ball in front of three standing pins,
// each line with its own left margin.
extern const std::array<std::string_view, kPinsDrawingHeight> kPinsDrawing;
