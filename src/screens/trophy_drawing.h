#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kTrophyDrawingHeight = 14;

// The results screen's cup, each line with its own left margin.
extern const std::array<std::string_view, kTrophyDrawingHeight> kTrophyDrawing;
