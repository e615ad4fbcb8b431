#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_types.h"

// One character cell. Text is single-byte: a byte written as text is kept as the
// character of the same code (0-255); fills may put any character.
struct Cell {
  char32_t character = U' ';
  std::uint16_t attributes = kDefaultAttributes;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// An in-memory console screen buffer with the console's semantics: a grid of
// cells, a cursor, current attributes, a window inside the buffer, the largest
// window the display could show, and a title. A plain value: copy it to keep
// what a screen showed.
class ScreenBuffer {
 public:
  ScreenBuffer() : ScreenBuffer({84, 30}, {84, 30}) {}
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
  bool fillCharacter(char32_t character, std::uint32_t count, Coord first);
  bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first);
  bool setCursor(Coord position);
  void setAttributes(std::uint16_t attributes) { attributes_ = attributes; }
  // The display's own limit, which the console does not choose.
  void setLargestWindow(Coord largest) { largestWindow_ = largest; }

  // Text at the cursor: wraps after the last column, '\n' goes to column 0 of
  // the next row, and the buffer scrolls up when the cursor leaves the last row.
  void write(std::string_view text);

  bool contains(Coord position) const;
  const Cell& cell(Coord position) const;
  // The cells of one row, left to right; empty outside.
  std::span<const Cell> row(int row) const;
  // The characters of one row, each cell's character cut to a byte; "" outside.
  std::string rowText(int row) const;
  // rowText without the blanks at its end.
  std::string trimmedRowText(int row) const;

  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  std::size_t indexOf(Coord position) const;
  void newLine();
  void scrollUp();

  Coord size_;
  Coord cursor_;
  std::uint16_t attributes_ = kDefaultAttributes;
  WindowRect window_;
  Coord largestWindow_;
  std::u32string title_;
  std::vector<Cell> cells_;
  std::uint64_t scrollCount_ = 0;
};
