/*
 * Measures a name in console columns, with both limits allowed.
 */
#include "scoring/name_check.h"

#include "console/console_operations.h"

bool hasNameWidth(std::string_view name) {
  const int width = columnWidth(name);
  return width >= kShortestName && width <= kLongestName;
}
