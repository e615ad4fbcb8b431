/*
 * Keeps the highest value offered and the names that reached it, in order of offer; the first
 * offer counts whatever its value.
 */
#include "screens/best_total.h"

void BestTotal::offer(const std::string& name, std::int32_t candidate) {
  if (names.empty() || candidate > total) {
    total = candidate;
    names.clear();
  }
  if (candidate == total) names.push_back(name);
}
