#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The best of some totals and everyone who has it, from the first offered on
// (with a negative handicap a best may be below 0).
struct BestTotal {
  std::int32_t total = 0;
  std::vector<std::string> names;  // in the order offered

  void offer(const std::string& name, std::int32_t candidate);
};
