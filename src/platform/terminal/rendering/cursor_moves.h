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
// shortest. Line feeds are only sent as a carriage return and line feed or
// from column 0, so they move the same with or without the terminal's
// newline translation, and never from the last row, so nothing scrolls.
void appendCursorMove(std::string& out, const TerminalCursor& from, Coord to);
