#pragma once

#include <string>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/terminal_pen.h"

// The console written into a terminal of `terminalSize` as lines of text, from
// its first row to its last that is not blank, in their colours, over what the
// terminal shows: each of the terminal's rows is erased first, and the lines
// that do not fit scroll its first rows into its own scrollback, where the user
// can scroll to them once the program has ended. A row wider than the terminal
// wraps as the terminal wraps it. Ends at column 0 of the row after the last
// line, in the theme's colours.
void appendConsoleLines(Pen& pen, std::string& out, const ScreenBuffer& model, Coord terminalSize);
