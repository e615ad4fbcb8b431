#pragma once

#include <string>
#include <vector>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/terminal_pen.h"

// Matches no cell a model can hold.
inline constexpr Cell kUnknownCell{0xFFFFFFFF, kDefaultAttributes, 1};

// Draws every cell of `target` that the terminal, showing `shown`, does not
// show alike, row by row, and takes it as shown. In each row it reaches the
// changed cells by the cheapest move or by writing over the unchanged ones
// between, redraws a wide character whole when any half of it changes, erases
// the blanks that end a row in one go where that is cheaper, and puts a
// character in the terminal's very last cell without writing it there, so
// nothing scrolls. Both are `size` cells, row by row.
void drawDifferences(Pen& pen, std::string& out, std::vector<Cell>& shown,
                     const std::vector<Cell>& target, Coord size);
