#pragma once

#include <cstdint>

// One accepted delivery. A foul knocks down nothing that counts: its pins are 0,
// and it is marked apart from a plain miss.
struct Ball {
  std::int32_t pins = 0;
  bool foul = false;
  friend bool operator==(const Ball&, const Ball&) = default;
};
