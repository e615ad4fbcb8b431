#include "screens/running_totals.h"

#include <cstddef>

std::vector<std::optional<int>> runningTotals(const std::vector<FrameRecord>& frames) {
  std::vector<std::optional<int>> totals;
  int sum = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The tenth frame's extra is its third ball, never an owed one.
    const bool tenth = i + 1 == kFrameCount;
    if (frames[i].extra != 0 && !tenth) {
      totals.emplace_back();
      continue;
    }
    sum += frames[i].score;
    totals.emplace_back(sum);
  }
  return totals;
}
