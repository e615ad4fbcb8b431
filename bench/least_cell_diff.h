#pragma once

#include <cstddef>

#include "platform/model/screen_buffer.h"

// A floor for what any renderer that updates cell by cell must send to turn
// a terminal showing `shown` from its row `shownTop` on (with its cursor and
// colours where that model has them) into one showing `wanted` from its row
// `wantedTop` on, with the cursor and colours where `wanted` has them: the bytes of every changed
// character, the cheapest move to each run of changed cells (or writing over the gap, if shorter),
// the cheapest colour change wherever the colours change, and erases where a run turns blank.
// Written apart from the renderer, from the cost of each sequence, so that it checks the renderer
// instead of repeating it.
std::size_t leastCellDiffBytes(const ScreenBuffer& shown, int shownTop, const ScreenBuffer& wanted,
                               int wantedTop, Coord terminalSize);
