/*
 * Writes cursor moves, colour changes and cells into an update while keeping the Pen in step with
 * the bytes. Each call works from the state the last one left, so bytes appended without updating
 * the Pen would put later moves and colours wrong.
 */
#include "platform/terminal/rendering/terminal_pen.h"

#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

Coord at(int column, int row) {
  return {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
}

void moveTo(Pen& pen, std::string& out, Coord to) {
  appendCursorMove(out, pen.cursor, to, pen.lineFeedReturns);
  pen.cursor = {to, true, false};
}

void useColours(Pen& pen, std::string& out, TerminalColours colours) {
  appendColourChange(out, pen.colours, pen.coloursKnown, colours, pen.palette);
  pen.colours = colours;
  pen.coloursKnown = true;
}

void useColoursFor(Pen& pen, std::string& out, const Cell& cell) {
  TerminalColours colours = terminalColours(cell.attributes);
  if (isBlank(cell)) {
    // After red text on the theme's background, a blank in the theme's colours may not keep the
    // red, so the pen goes back to the theme's foreground.
    const bool inkAllowed =
        pen.colours.foreground == kThemeColour || pen.colours.foreground == colours.foreground;
    if (pen.coloursKnown && pen.colours.background == colours.background && inkAllowed) return;
    colours.foreground = kThemeColour;
  }
  useColours(pen, out, colours);
}

void useThemeColours(Pen& pen, std::string& out) {
  if (pen.coloursKnown && pen.colours == TerminalColours{}) return;
  useColours(pen, out, {});
}

void appendCellBytes(std::string& out, const Cell& cell) {
  appendUtf8(out, cell.character);
  for (const char32_t mark : cell.marks) {
    if (mark != 0) appendUtf8(out, mark);
  }
}

void putCell(Pen& pen, std::string& out, const Cell& cell, int columns) {
  appendCellBytes(out, cell);
  // On 80 columns a wide cell at column 78 gives 80, so the cursor stays on 79 with the wrap
  // pending.
  const int next = pen.cursor.position.column + cell.width;
  if (next >= columns) {
    pen.cursor.position.column = static_cast<std::int16_t>(columns - 1);
    pen.cursor.pendingWrap = true;
  } else {
    pen.cursor.position.column = static_cast<std::int16_t>(next);
  }
}
