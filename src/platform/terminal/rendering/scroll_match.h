#pragma once

#include <string>
#include <vector>

#include "platform/console_types.h"
#include "platform/terminal/rendering/terminal_pen.h"
#include "platform/model/screen_buffer.h"

// The scroll of what the terminal shows (up by that many rows, down when
// negative) that leaves the fewest cells to draw for `target`; 0 when none
// beats staying. Tried as far as 16 rows either way.
int bestScroll(const std::vector<Cell>& shown, const std::vector<Cell>& target, Coord size);

// Scrolls the terminal up by `shift` rows (down when negative) and `shown`
// alike: a line feed on the last row moves everything up, a reverse index on
// the first moves it down, and the rows they bring in are blank in the
// theme's background.
void scrollBy(Pen& pen, std::string& out, std::vector<Cell>& shown, Coord size, int shift);
