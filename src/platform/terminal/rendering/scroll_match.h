#pragma once

#include <string>
#include <vector>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/terminal_pen.h"

// How many rows down scrolling what the terminal shows leaves the fewest
// cells to draw for `target`, as a negative shift; 0 when none beats
// staying. Tried as far as 16 rows. Never up: that would feed the terminal's
// own scrollback.
int bestScroll(const std::vector<Cell>& shown, const std::vector<Cell>& target, Coord size);

// Scrolls the terminal down by `rows` rows and `shown` alike, by reverse
// indexes on its first row; the rows they bring in are blank in the theme's
// background.
void scrollDown(Pen& pen, std::string& out, std::vector<Cell>& shown, Coord size, int rows);
