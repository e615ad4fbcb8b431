/*
 * Writes a count of halves as decimal text: 5 gives "2.5".
 */
#include "league/points.h"

std::string pointsText(HalfPoints halves) {
  std::string text = std::to_string(halves / 2);
  if (halves % 2 != 0) text += ".5";
  return text;
}
