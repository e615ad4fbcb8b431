#pragma once

#include <cstdint>
#include <string>

// Points are counted in halves, since a tie splits a point.
using HalfPoints = std::int32_t;

inline constexpr HalfPoints halvesOf(std::int32_t points) {
  return points * 2;
}

// "3", "2.5", "0.5": as the tables show points.
std::string pointsText(HalfPoints halves);
