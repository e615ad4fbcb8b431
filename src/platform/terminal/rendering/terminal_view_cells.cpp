/*
 * Cuts the part of the model in view into a grid of the terminal's size, and decides whether a
 * cell already shown passes for a wanted one, so that drawing can skip it.
 */
#include "platform/terminal/rendering/terminal_view_cells.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kShownAttributes = kForegroundMask | kBackgroundMask;

}  // namespace

std::vector<Cell> cellsInView(const ScreenBuffer& model, int top, Coord terminalSize, int left) {
  const int columns = std::max<int>(terminalSize.column, 0);
  const int rows = std::max<int>(terminalSize.row, 0);
  std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows);
  left = std::clamp(left, 0, std::max(0, model.size().column - 1));
  // With a model 80 wide, `left` 10 and a terminal 100 wide, 70 cells are copied and the other 30
  // keep the default cell.
  const int shownColumns = std::clamp<int>(model.size().column - left, 0, columns);
  for (int row = 0; row < rows; ++row) {
    const std::span<const Cell> source = model.row(top + row);
    if (source.empty()) continue;
    Cell* line = cells.data() + static_cast<std::size_t>(row) * columns;
    std::copy_n(source.begin() + left, shownColumns, line);
    // The right half of a wide character whose left half is out of view.
    if (shownColumns > 0 && line[0].width == 0) line[0] = {U' ', line[0].attributes, 1};
    // A wide character must not reach the terminal's last cell: with 80 columns the check starts
    // at column 79, on the last row at 78.
    const int wideLimit = row == rows - 1 ? columns - 1 : columns;
    for (int column = std::max(0, wideLimit - 1); column < shownColumns; ++column) {
      Cell& cell = line[column];
      if (cell.width == 2) {
        cell = {U' ', cell.attributes, 1};
        // Its right half, if in view, is now a blank of its own.
        if (column + 1 < shownColumns) line[column + 1] = {U' ', line[column + 1].attributes, 1};
      }
    }
  }
  return cells;
}

bool showsAlike(const Cell& shown, const Cell& wanted) {
  if (shown.character != wanted.character || shown.width != wanted.width ||
      shown.marks != wanted.marks) {
    return false;
  }
  // A blank shows no foreground, so only its background must match.
  const std::uint16_t mask = isBlank(wanted) ? kBackgroundMask : kShownAttributes;
  return (shown.attributes & mask) == (wanted.attributes & mask);
}
