#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The best of some totals and everyone who has it. Totals are never negative,
// so with a best of 0 to start from, bowlers without a pin tie at 0.
struct BestTotal {
  std::int32_t total = 0;
  std::vector<std::string> names;  // in the order offered

  void offer(const std::string& name, std::int32_t candidate);
};
