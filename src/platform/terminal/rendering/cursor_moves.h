#pragma once

#include <string>

#include "platform/console_types.h"

// Where the terminal's cursor is, as far as we know.
struct TerminalCursor {
  Coord position;
  bool known = false;
  // After a character in the last column the terminal waits to wrap; from
  // there only an absolute move or a carriage return acts alike on every
  // terminal.
  bool pendingWrap = false;
  friend bool operator==(const TerminalCursor&, const TerminalCursor&) = default;
};

// Appends the shortest bytes that take the cursor from `from` to `to`: an
// absolute move, relative moves, carriage return and line feeds, whichever is
// shortest. Line feeds are never sent from the last row, so nothing scrolls.
// With `lineFeedReturns` (the output's line-end translation, OPOST and ONLCR,
// is known to be on) a line feed alone starts the next row; otherwise line
// feeds go only after a carriage return or from column 0, so they move the
// same with or without the translation.
void appendCursorMove(std::string& out, const TerminalCursor& from, Coord to,
                      bool lineFeedReturns = false);
