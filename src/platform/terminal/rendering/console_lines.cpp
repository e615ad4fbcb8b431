#include "platform/terminal/rendering/console_lines.h"

#include <span>

namespace {

// Erases the line the cursor is on, whatever its column.
constexpr std::string_view kEraseLine = "\x1b[2K";
constexpr std::string_view kLineEnd = "\r\n";

bool showsNothing(const Cell& cell) {
  return cell.width != 0 && isBlank(cell);
}

// The cells of `row` up to its last that shows something.
std::span<const Cell> shownPart(std::span<const Cell> row) {
  std::size_t end = row.size();
  while (end > 0 && showsNothing(row[end - 1])) --end;
  return row.first(end);
}

int lastShownRow(const ScreenBuffer& model) {
  for (int row = model.size().row - 1; row >= 0; --row) {
    if (!shownPart(model.row(row)).empty()) return row;
  }
  return -1;
}

}  // namespace

void appendConsoleLines(Pen& pen, std::string& out, const ScreenBuffer& model, Coord terminalSize) {
  useThemeColours(pen, out);
  // Row by row, as erasing the whole screen would push it into the scrollback
  // on some terminals (tmux), and the lines would show there twice.
  for (int row = 0; row < terminalSize.row; ++row) {
    moveTo(pen, out, at(0, row));
    out += kEraseLine;
  }
  moveTo(pen, out, at(0, 0));
  const int last = lastShownRow(model);
  for (int row = 0; row <= last; ++row) {
    for (const Cell& cell : shownPart(model.row(row))) {
      if (cell.width == 0) continue;  // drawn by its left half
      useColoursFor(pen, out, cell);
      appendCellBytes(out, cell);
    }
    useThemeColours(pen, out);
    // A carriage return first: a line feed alone may not start the row.
    out += kLineEnd;
  }
  // Its row is no longer known: the terminal may have scrolled.
  pen.cursor = {at(0, 0), false, false};
}
