/*
 * Moves a whole console screen buffer into a ScreenBuffer and back, through a flat array of
 * CHAR_INFO stored row by row. Both directions share inBands, which cuts the array into transfers
 * small enough for the console. The two cell helpers translate between the console's leading and
 * trailing flags and the model's cell widths. The window is copied in but not written back.
 */
#include "platform/windows/console_buffer_copy.h"

#include <algorithm>
#include <vector>

#include "platform/text/text_encoding.h"
#include "platform/text/utf16_conversion.h"
#include "platform/text/utf8_encoding.h"

namespace {

// Older consoles refuse a transfer of 64 KiB or more at once.
constexpr int kCellsAtOnce = 8000;

// Runs `transfer(region, cells)` over the buffer in bands of whole rows.
template <typename Transfer>
void inBands(Coord size, std::vector<CHAR_INFO>& cells, Transfer transfer) {
  // At 120 columns a band has 66 rows, 7920 cells. A row wider than the limit still goes as a band
  // of one row, so the loop always advances.
  const int rowsAtOnce = std::max(1, kCellsAtOnce / std::max<int>(1, size.column));
  for (int top = 0; top < size.row; top += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, size.row - top);
    // The region's edges are inclusive, hence the - 1 on the right and bottom.
    SMALL_RECT region{0, static_cast<SHORT>(top), static_cast<SHORT>(size.column - 1),
                      static_cast<SHORT>(top + rows - 1)};
    transfer(region, cells.data() + static_cast<std::size_t>(top) * size.column,
             COORD{size.column, static_cast<SHORT>(rows)});
  }
}

// A cell as the console holds it; what the console's cells cannot hold (a
// character above U+FFFF) shows as the device's text would show it.
CHAR_INFO consoleCellOf(const Cell& cell, const Cell* left) {
  CHAR_INFO info{};
  info.Attributes = cell.attributes;
  if (cell.width == 0) {
    // A cell of width 0 is the right half of the wide character to its left, and the console wants
    // that character repeated there. After U+1F600, whose left half shows as U+FFFD, it becomes a
    // blank instead.
    const bool halfOfBmp = left != nullptr && left->character <= kLastBmp;
    info.Char.UnicodeChar = halfOfBmp ? static_cast<wchar_t>(left->character) : L' ';
    if (halfOfBmp) info.Attributes |= COMMON_LVB_TRAILING_BYTE;
    return info;
  }
  const bool fits = cell.character <= kLastBmp;
  info.Char.UnicodeChar = static_cast<wchar_t>(fits ? cell.character : kReplacementCharacter);
  if (cell.width == 2 && fits) info.Attributes |= COMMON_LVB_LEADING_BYTE;
  return info;
}

// Fills never wrap or scroll, so even the last cell takes its character.
void putConsoleCell(ScreenBuffer& copy, Coord at, const CHAR_INFO& info) {
  // The two flags describe halves of a wide character, not colours, so they stay out of the
  // model's attributes; consoleCellOf derives them again from the width.
  const auto attributes = static_cast<std::uint16_t>(
      info.Attributes & ~(COMMON_LVB_LEADING_BYTE | COMMON_LVB_TRAILING_BYTE));
  // The right half is left to the write of its leading cell, which comes earlier in the row.
  if ((info.Attributes & COMMON_LVB_TRAILING_BYTE) != 0) return;
  // A leading half in the last column has no room for its other half and is stored as a single
  // cell below.
  if ((info.Attributes & COMMON_LVB_LEADING_BYTE) != 0 && at.column + 1 < copy.size().column) {
    std::string text;
    appendUtf8(text, info.Char.UnicodeChar);
    copy.setCursor(at);
    copy.setAttributes(attributes);
    copy.write(text);
    return;
  }
  copy.fillCharacter(info.Char.UnicodeChar, 1, at);
  copy.fillAttribute(attributes, 1, at);
}

}  // namespace

std::optional<ScreenBuffer> copyConsoleBuffer(HANDLE buffer, std::uint64_t& calls) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  ++calls;
  if (!GetConsoleScreenBufferInfo(buffer, &info)) return std::nullopt;
  const Coord size{info.dwSize.X, info.dwSize.Y};
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(size.column) * size.row);
  // The region is taken by value because the console writes the rectangle it really used back into
  // it.
  inBands(size, cells, [&](SMALL_RECT region, CHAR_INFO* band, COORD bandSize) {
    ++calls;
    ReadConsoleOutputW(buffer, band, bandSize, {0, 0}, &region);
  });
  ScreenBuffer copy(size, {info.dwMaximumWindowSize.X, info.dwMaximumWindowSize.Y});
  for (int row = 0; row < size.row; ++row) {
    for (int column = 0; column < size.column; ++column) {
      const Coord at{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
      putConsoleCell(copy, at, cells[static_cast<std::size_t>(row) * size.column + column]);
    }
  }
  copy.setWindow(
      {info.srWindow.Left, info.srWindow.Top, info.srWindow.Right, info.srWindow.Bottom});
  // Set only after the cells, since putConsoleCell moves the copy's cursor and changes its
  // attributes when it writes a wide character.
  copy.setCursor({info.dwCursorPosition.X, info.dwCursorPosition.Y});
  copy.setAttributes(info.wAttributes);
  return copy;
}

void writeBackConsoleBuffer(HANDLE buffer, const ScreenBuffer& copy, std::uint64_t& calls) {
  const Coord size = copy.size();
  std::vector<CHAR_INFO> cells;
  cells.reserve(static_cast<std::size_t>(size.column) * size.row);
  // The order must be row by row with no gaps, because inBands finds a band at top * size.column.
  for (int row = 0; row < size.row; ++row) {
    const std::span<const Cell> cellsOfRow = copy.row(row);
    for (std::size_t column = 0; column < cellsOfRow.size(); ++column) {
      cells.push_back(
          consoleCellOf(cellsOfRow[column], column > 0 ? &cellsOfRow[column - 1] : nullptr));
    }
  }
  inBands(size, cells, [&](SMALL_RECT region, CHAR_INFO* band, COORD bandSize) {
    ++calls;
    WriteConsoleOutputW(buffer, band, bandSize, {0, 0}, &region);
  });
  calls += 2;
  SetConsoleCursorPosition(buffer, {copy.cursor().column, copy.cursor().row});
  SetConsoleTextAttribute(buffer, copy.attributes());
}
