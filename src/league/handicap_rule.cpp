#include "league/handicap_rule.h"

#include <algorithm>

std::int32_t handicapFor(const HandicapRule& rule, std::int32_t average) {
  // Integer division in C++ truncates toward zero, as leagues drop the fraction.
  std::int32_t handicap = (rule.basis - average) * rule.percent / 100;
  if (rule.most) handicap = std::min(handicap, *rule.most);
  if (!rule.negative) handicap = std::max(handicap, 0);
  return handicap;
}
