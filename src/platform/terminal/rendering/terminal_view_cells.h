#pragma once

#include <vector>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"

// What a terminal of `terminalSize` must show of `model`, row by row: the
// model's rows from `top` on, from column `left` on, and blanks in the default
// attributes past the model. The model's cells as they are, except where the
// terminal cannot take a wide character whole: cut by its left or right edge,
// or with its right half in its very last cell, where it would wrap; there it
// shows as a blank, as a console window shows half a character.
std::vector<Cell> cellsInView(const ScreenBuffer& model, int top, Coord terminalSize, int left = 0);

// Whether a terminal showing `shown` shows `wanted` too: the same character,
// marks and width, the same background, and the same foreground unless both
// are blanks. Display flags above the colours do not show.
bool showsAlike(const Cell& shown, const Cell& wanted);
