#include "platform/terminal/terminfo_colours.h"

// Windows keeps no terminal database: its consoles all show colour.
std::optional<int> terminfoColourCount(const char*) {
  return std::nullopt;
}
