#include "platform/terminal/rendering/row_drawing.h"

#include <algorithm>

#include "platform/terminal/rendering/terminal_view_cells.h"

namespace {

// Gaps between changed cells longer than this are always cheaper to jump.
constexpr int kLongestWriteOver = 8;
constexpr std::string_view kEraseToEndOfLine = "\x1b[K";
constexpr std::string_view kInsertCell = "\x1b[@";

struct RowContext {
  int row = 0;
  int columns = 0;
};

bool isThemeBlank(const Cell& cell) {
  return isBlank(cell) && terminalColours(cell.attributes).background == kThemeColour;
}

void addHalves(const Cell* cells, int column, int columns, std::vector<int>& out) {
  if (cells[column].width == 0 && column > 0) out.push_back(column - 1);
  if (cells[column].width == 2 && column + 1 < columns) out.push_back(column + 1);
}

// A changed cell inside a wide character redraws the whole character, the one
// shown and the one to show.
void closeOverWideCharacters(const Cell* target, const Cell* shown, int columns,
                             std::vector<char>& dirty) {
  std::vector<int> pending;
  for (int column = 0; column < columns; ++column) {
    if (dirty[column]) pending.push_back(column);
  }
  std::vector<int> halves;
  while (!pending.empty()) {
    const int column = pending.back();
    pending.pop_back();
    halves.clear();
    addHalves(target, column, columns, halves);
    addHalves(shown, column, columns, halves);
    for (const int half : halves) {
      if (!dirty[half]) {
        dirty[half] = 1;
        pending.push_back(half);
      }
    }
  }
}

// Draws the changed cells of [from, to) of one row, left to right, reaching
// each by the cheapest move or by writing over the unchanged cells before it.
void drawChangedCells(Pen& pen, std::string& out, const Cell* target,
                      const std::vector<char>& dirty, int from, int to, const RowContext& row) {
  for (int column = from; column < to; ++column) {
    if (!dirty[column] || target[column].width == 0) continue;
    Pen reached = pen;
    std::string bytes;
    moveTo(reached, bytes, at(column, row.row));
    useColoursFor(reached, bytes, target[column]);
    const TerminalCursor& cursor = pen.cursor;
    const int gapStart = cursor.position.column;
    if (cursor.known && !cursor.pendingWrap && cursor.position.row == row.row &&
        gapStart < column && column - gapStart <= kLongestWriteOver &&
        target[gapStart].width != 0) {
      Pen over = pen;
      std::string overBytes;
      for (int gap = gapStart; gap < column; ++gap) {
        if (target[gap].width == 0) continue;
        useColoursFor(over, overBytes, target[gap]);
        putCell(over, overBytes, target[gap], row.columns);
      }
      useColoursFor(over, overBytes, target[column]);
      if (overBytes.size() < bytes.size()) {
        reached = over;
        bytes = std::move(overBytes);
      }
    }
    out += bytes;
    pen = reached;
    putCell(pen, out, target[column], row.columns);
  }
}

// Blanks the row from `column` on in the theme's background.
void eraseToEndOfLine(Pen& pen, std::string& out, int column, const RowContext& row) {
  moveTo(pen, out, at(column, row.row));
  useThemeColours(pen, out);
  out += kEraseToEndOfLine;
}

// The terminal's very last cell cannot be written without risking a scroll:
// the character goes in the cell before it and is pushed over by an insert.
// The cell before is left blank for the row's drawing to fill.
void drawLastCell(Pen& pen, std::string& out, const Cell& cell, const RowContext& row) {
  const Coord before = at(row.columns - 2, row.row);
  moveTo(pen, out, before);
  useColoursFor(pen, out, cell);
  appendCellBytes(out, cell);
  pen.cursor.position.column = static_cast<std::int16_t>(row.columns - 1);
  moveTo(pen, out, before);
  out += kInsertCell;
}

}  // namespace

void drawDifferences(Pen& pen, std::string& out, std::vector<Cell>& shown,
                     const std::vector<Cell>& target, Coord size) {
  const int columns = size.column;
  const int rows = size.row;
  std::vector<char> dirty(static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row) {
    const Cell* want = target.data() + static_cast<std::size_t>(row) * columns;
    Cell* have = shown.data() + static_cast<std::size_t>(row) * columns;
    bool changed = false;
    for (int column = 0; column < columns; ++column) {
      dirty[column] = !showsAlike(have[column], want[column]);
      changed = changed || dirty[column];
    }
    if (!changed) continue;
    const RowContext context{row, columns};
    const bool lastRow = row == rows - 1;
    const int lastColumn = columns - 1;
    closeOverWideCharacters(want, have, columns, dirty);

    // The blanks that end the row can be erased in one go.
    int tail = columns;
    while (tail > 0 && isThemeBlank(want[tail - 1])) --tail;
    int firstDirtyInTail = tail;
    while (firstDirtyInTail < columns && !dirty[firstDirtyInTail]) ++firstDirtyInTail;

    if (lastRow && dirty[lastColumn] && !isThemeBlank(want[lastColumn]) && columns >= 2) {
      drawLastCell(pen, out, want[lastColumn], context);
      dirty[lastColumn] = 0;
      have[lastColumn] = want[lastColumn];
      // The insert pushed whatever stood before it out of place.
      if (have[lastColumn - 1].width == 0 && lastColumn >= 2) have[lastColumn - 2] = kUnknownCell;
      have[lastColumn - 1] = kUnknownCell;
      dirty[lastColumn - 1] = 1;
      closeOverWideCharacters(want, have, columns, dirty);
    }
    // The last cell can never be written as a character, only erased.
    const int drawable = lastRow ? lastColumn : columns;
    drawChangedCells(pen, out, want, dirty, 0, std::min(tail, drawable), context);
    if (firstDirtyInTail < columns) {
      Pen erased = pen;
      std::string eraseBytes;
      eraseToEndOfLine(erased, eraseBytes, firstDirtyInTail, context);
      Pen drawn = pen;
      std::string drawBytes;
      drawChangedCells(drawn, drawBytes, want, dirty, tail, drawable, context);
      const bool mustErase = lastRow && dirty[lastColumn];
      if (mustErase || eraseBytes.size() <= drawBytes.size()) {
        pen = erased;
        out += eraseBytes;
      } else {
        pen = drawn;
        out += drawBytes;
      }
    }
    for (int column = 0; column < columns; ++column) {
      const bool undrawable = lastRow && column == lastColumn && !isThemeBlank(want[column]);
      if (dirty[column] && !undrawable) have[column] = want[column];
    }
  }
}
