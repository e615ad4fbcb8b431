#pragma once

#include <string>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/cursor_moves.h"
#include "platform/terminal/rendering/terminal_colours.h"

// The terminal's cursor and colours while one update is written; copied to
// try an option and kept if it sends less.
struct Pen {
  TerminalCursor cursor;
  TerminalColours colours;
  bool coloursKnown = false;
  // How this terminal is asked for the colours.
  Palette palette;
  // The output's line-end translation is known to be on: a line feed alone
  // starts the next row.
  bool lineFeedReturns = false;
};

Coord at(int column, int row);

void moveTo(Pen& pen, std::string& out, Coord to);
void useColours(Pen& pen, std::string& out, TerminalColours colours);
// The colours `cell` shows in. A blank shows no foreground, so a pen with its
// background draws it, but only in the theme's foreground or the blank's
// own: the cursor may come to rest on it, and terminals draw the cursor in the
// foreground of its cell.
void useColoursFor(Pen& pen, std::string& out, const Cell& cell);
// Puts the theme's own colours in place, for an erase: terminals give the
// cells they erase the pen's foreground too, and draw the cursor in it.
void useThemeColours(Pen& pen, std::string& out);

// Draws `cell` at the cursor, which moves on by its width; at the end of a row
// of `columns` it stays on the last column with the wrap pending.
void putCell(Pen& pen, std::string& out, const Cell& cell, int columns);
// The bytes of a cell's character and its marks.
void appendCellBytes(std::string& out, const Cell& cell);
