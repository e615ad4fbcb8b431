#pragma once

#include <cstddef>
#include <vector>

#include "support/vterm_screen.h"

// What a terminal emulator shows at one moment: its cells, its cursor and
// the colours text written there would get.
struct ShownScreen {
  Coord size;
  std::vector<VtermCell> cells;  // row by row
  Coord cursor;
  int penForeground = kVtermDefaultColour;
  int penBackground = kVtermDefaultColour;
  bool penBold = false;
};

ShownScreen shownScreen(const VtermScreen& emulator);

// A floor for what any renderer that updates cell by cell must send to turn
// a terminal showing `before` into one showing `after`, cursor and pen
// included: the bytes of every changed character, the cheapest move to each
// run of changed cells (or writing over the gap, if shorter), the cheapest
// colour change wherever the colours change, and erases where a run turns
// blank. With `lineFeedReturns` the terminal's output translation turns a
// line feed into a carriage return and line feed. Counted from the cost of
// each sequence, from what the emulator shows, with no part of the renderer,
// so that it checks the renderer instead of repeating it.
std::size_t leastCellDiffBytes(const ShownScreen& before, const ShownScreen& after,
                               bool lineFeedReturns);
