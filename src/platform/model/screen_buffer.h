#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_types.h"

// As many combining marks as a cell keeps on its character, as xterm does by
// default; more are dropped.
inline constexpr std::size_t kMostMarks = 2;
// No console keeps a buffer larger than this; it also bounds the memory a
// terminal that reports an absurd size can make us take.
inline constexpr long kMostCells = 1L << 22;

// One character cell: a character with the marks that join it, and its
// attributes. Every character a cell holds can be shown as it is.
struct Cell {
  // The right half of a wide character holds none.
  char32_t character = U' ';
  std::uint16_t attributes = kDefaultAttributes;
  // 1; 2 for the left half of a wide character, 0 for its right half.
  std::uint8_t width = 1;
  // In the order written; 0 after the last.
  std::array<char32_t, kMostMarks> marks{};
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A blank cell shows only its background.
inline bool isBlank(const Cell& cell) {
  return cell.character == U' ' && cell.width == 1 && cell.marks[0] == 0;
}

// An in-memory console screen buffer with the console's semantics: a grid of
// cells, a cursor, current attributes, a window inside the buffer, the largest
// window the display could show, and a title. A plain value: copy it to keep
// what a screen showed.
class ScreenBuffer {
 public:
  ScreenBuffer() : ScreenBuffer(kDefaultConsoleSize, kDefaultConsoleSize) {}
  // The window starts as large as both the buffer and the largest window allow.
  ScreenBuffer(Coord size, Coord largestWindow);

  ScreenBufferInfo info() const;
  Coord size() const { return size_; }
  Coord cursor() const { return cursor_; }
  std::uint16_t attributes() const { return attributes_; }
  WindowRect window() const { return window_; }
  Coord largestWindow() const { return largestWindow_; }
  const std::u32string& title() const { return title_; }
  // Incremented each time the buffer scrolls up a row.
  std::uint64_t scrollCount() const { return scrollCount_; }

  // The console functions.
  bool setSize(Coord size);
  bool setWindow(WindowRect window);
  void setTitle(std::u32string_view title);
  // A character that cannot be shown in one cell as it is fills as the replacement.
  bool fillCharacter(char32_t character, std::uint32_t count, Coord first);
  bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first);
  bool setCursor(Coord position);
  void setAttributes(std::uint16_t attributes) { attributes_ = attributes; }
  // The display's own limit, which the console does not choose.
  void setLargestWindow(Coord largest) { largestWindow_ = largest; }

  // Text at the cursor, read in the program's locale (LC_CTYPE) as
  // readCharacter reads it: each character takes its cells in the current
  // attributes, a wide one two (it goes to the next row when only one is
  // left), a mark none: it joins the character written just before, or the
  // cell left of the cursor. Writing over half of a wide character blanks
  // the other half. Wraps after the last column, '\n' goes to column 0 of the
  // next row, and the buffer scrolls up when the cursor leaves the last row.
  // Each call is read whole: a sequence cut at its end is ill-formed.
  void write(std::string_view text);

  bool contains(Coord position) const;
  const Cell& cell(Coord position) const;
  // The cells of one row, left to right; empty outside.
  std::span<const Cell> row(int row) const;
  // The characters of one row in UTF-8, marks included; "" outside.
  std::string rowText(int row) const;
  // rowText without the blanks at its end.
  std::string trimmedRowText(int row) const;

  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  std::size_t indexOf(Coord position) const;
  void newLine();
  void scrollUp();
  std::size_t plainRunLength(std::string_view text) const;
  void putPlainRun(std::string_view run);
  void putCharacter(char32_t character, bool wide);
  void joinMark(char32_t mark);
  // Blanks the other half of a wide character that `index` is half of.
  void breakWideCharacter(std::size_t index);

  Coord size_;
  Coord cursor_;
  std::uint16_t attributes_ = kDefaultAttributes;
  WindowRect window_;
  Coord largestWindow_;
  std::u32string title_;
  std::vector<Cell> cells_;
  std::uint64_t scrollCount_ = 0;
  // The cell of the character text wrote last, which a mark written next
  // joins; none once anything else moved the cursor.
  std::optional<std::size_t> lastWritten_;
};
