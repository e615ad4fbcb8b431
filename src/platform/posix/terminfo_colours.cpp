#include "platform/terminal/terminfo_colours.h"

#include <term.h>

std::optional<int> terminfoColourCount(const char* term) {
  if (term == nullptr || *term == '\0') return std::nullopt;
  int error = 0;
  TERMINAL* const before = cur_term;
  // Descriptor -1: the entry is only read, no terminal is set up by it.
  if (setupterm(term, -1, &error) != 0) return std::nullopt;
  const int colours = tigetnum("colors");
  del_curterm(set_curterm(before));
  // Absent (-1) or not a number (-2): the terminal shows no colour.
  return colours < 0 ? 0 : colours;
}
