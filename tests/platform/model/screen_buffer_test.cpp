/*
 * Drives a ScreenBuffer held in memory and compares its rows, cursor, scroll count, cells and
 * window with worked-out results. Text goes in through write or the fills and is read back as
 * trimmed rows, so a check that cares about blanks or colours looks at single cells instead. The
 * limits are tested by asking for something outside them and then reading the old value back. A
 * buffer is built with its size first and the largest window second, and window rectangles include
 * their last column and row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/model/screen_buffer.h"
#include "support/scoped_locale.h"

namespace {

// Trailing blanks are cut from every row, so a row of spaces and a row never written both read as
// "".
std::vector<std::string> rows(const ScreenBuffer& screen) {
  std::vector<std::string> text;
  for (int row = 0; row < screen.size().row; ++row) text.push_back(screen.trimmedRowText(row));
  return text;
}

// The writes of a case go to one buffer in turn, so the second starts where the first left the
// cursor: "ab" then "c" gives "abc" with the cursor at column 3.
struct WriteCase {
  const char* name;
  std::vector<std::string> writes;
  std::vector<std::string> rows;
  Coord cursor;
  std::uint64_t scrolls;
  // Holds only where the locale reads text a byte a character.
  bool readByTheByte = false;
};

// On a buffer of 10 columns by 3 rows.
const std::vector<WriteCase> kWriteCases = {
    {"text at the cursor", {"ab", "c"}, {"abc", "", ""}, {3, 0}, 0},
    {"wraps after the last column", {"0123456789ab"}, {"0123456789", "ab", ""}, {2, 1}, 0},
    {"a full row puts the cursor on the next", {"0123456789"}, {"0123456789", "", ""}, {0, 1}, 0},
    {"a newline goes to column 0 of the next row", {"ab\ncd"}, {"ab", "cd", ""}, {2, 1}, 0},
    {"a newline after a full row is a row of its own",
     {"0123456789\nx"},
     {"0123456789", "", "x"},
     {1, 2},
     0},
    {"scrolls up at the bottom", {"a\nb\nc\nd"}, {"b", "c", "d"}, {1, 2}, 1},
    {"scrolls when the last row wraps", {"a\nb\n0123456789z"}, {"b", "0123456789", "z"}, {1, 2}, 1},
    {"a newline on the last row scrolls", {"a\nb\nc\n"}, {"b", "c", ""}, {0, 2}, 1},
    {"in the C locale (but on Windows) each byte above 0x7F is a cell of its own, shown as '?'",
     {"\xE9\xFF"},
     {"??", "", ""},
     {2, 0},
     0,
     true},
};

TEST(ScreenBuffer, TextWrapsAtTheLastColumnAndScrollsAtTheBottom) {
  for (const WriteCase& write : kWriteCases) {
    SCOPED_TRACE(write.name);
    // In a locale that joins bytes into characters, 0xE9 0xFF need not make two cells, so the case
    // is passed over there.
    if (write.readByTheByte && !textReadByTheByte()) continue;
    ScreenBuffer screen({10, 3}, {10, 3});
    for (const std::string& text : write.writes) screen.write(text);
    EXPECT_EQ(rows(screen), write.rows);
    EXPECT_EQ(screen.cursor(), write.cursor);
    EXPECT_EQ(screen.scrollCount(), write.scrolls);
  }
}

// Row 0 holds "ab" and row 1 "c" when the last newline scrolls: "c" moves up to row 0, and the row
// that comes in is blank in 0x1F, the attributes set at that moment, not in 0x1E.
TEST(ScreenBuffer, TextTakesTheCurrentAttributesAndScrolledInRowsAreBlankInThem) {
  ScreenBuffer screen({10, 2}, {10, 2});
  screen.setAttributes(0x1E);
  screen.write("a");
  screen.setAttributes(0x1F);
  screen.write("b\nc\n");
  EXPECT_EQ(rows(screen), (std::vector<std::string>{"c", ""}));
  EXPECT_EQ(screen.cell({0, 0}), (Cell{U'c', 0x1F}));
  EXPECT_EQ(screen.cell({9, 1}), (Cell{U' ', 0x1F}));
  EXPECT_EQ(screen.cell({0, 1}), (Cell{U' ', 0x1F}));
}

TEST(ScreenBuffer, FillsRunOnAcrossRowsAndStopAtTheEnd) {
  struct FillCase {
    Coord first;
    std::uint32_t count;
    bool accepted;
    std::vector<std::string> rows;
  };
  // From column 5, a count of 15 takes the 5 cells left in row 0 and the 10 of row 1. A count past
  // the end is cut at the last of the 30 cells, even 0xFFFFFFFF, which would be -1 as a signed
  // number. A count of 0 at a cell inside succeeds and changes nothing.
  const std::vector<FillCase> cases = {
      {{5, 0}, 3, true, {"     xxx", "", ""}},
      {{5, 0}, 15, true, {"     xxxxx", "xxxxxxxxxx", ""}},
      {{5, 2}, 100, true, {"", "", "     xxxxx"}},
      {{0, 0}, 0xFFFFFFFF, true, {"xxxxxxxxxx", "xxxxxxxxxx", "xxxxxxxxxx"}},
      {{0, 1}, 0, true, {"", "", ""}},
      // The first cell outside the buffer: refused, nothing changes.
      {{10, 0}, 5, false, {"", "", ""}},
      {{0, 3}, 5, false, {"", "", ""}},
      {{-1, 0}, 5, false, {"", "", ""}},
      {{0, -1}, 5, false, {"", "", ""}},
  };
  for (const FillCase& fill : cases) {
    SCOPED_TRACE(std::to_string(fill.first.column) + "," + std::to_string(fill.first.row) +
                 " count " + std::to_string(fill.count));
    ScreenBuffer screen({10, 3}, {10, 3});
    // Away from column 0 and from the ends of the fills, so that a fill that moved the cursor
    // would show.
    screen.setCursor({4, 1});
    EXPECT_EQ(screen.fillCharacter(U'x', fill.count, fill.first), fill.accepted);
    EXPECT_EQ(screen.fillAttribute(0x1E, fill.count, fill.first), fill.accepted);
    EXPECT_EQ(rows(screen), fill.rows);
    for (std::int16_t row = 0; row < 3; ++row) {
      for (std::int16_t column = 0; column < 10; ++column) {
        // Both fills cover the same cells, so an 'x' tells which cells must have the new
        // attributes and which must still have the default ones.
        const bool filled = screen.cell({column, row}).character == U'x';
        EXPECT_EQ(screen.cell({column, row}).attributes, filled ? 0x1E : kDefaultAttributes);
      }
    }
    EXPECT_EQ(screen.cursor(), (Coord{4, 1}));
    EXPECT_EQ(screen.scrollCount(), 0u);
  }
}

TEST(ScreenBuffer, RefusesACursorOutsideTheBuffer) {
  ScreenBuffer screen({10, 3}, {10, 3});
  EXPECT_TRUE(screen.setCursor({9, 2}));
  // One step past each of the four edges; the cursor must stay at the last cell, {9, 2}, after
  // each refusal.
  for (const Coord outside : {Coord{10, 0}, Coord{0, 3}, Coord{-1, 0}, Coord{0, -1}}) {
    EXPECT_FALSE(screen.setCursor(outside));
    EXPECT_EQ(screen.cursor(), (Coord{9, 2}));
  }
}

TEST(ScreenBuffer, RefusesABufferSmallerThanTheWindowAndAWindowLargerThanBufferOrDisplay) {
  ScreenBuffer screen({84, 30}, {100, 40});
  // The new buffer's window covers all of it: columns 0 to 83 are 84 columns, rows 0 to 29 are 30
  // rows.
  ASSERT_EQ(screen.window(), (WindowRect{0, 0, 83, 29}));
  EXPECT_FALSE(screen.setSize({83, 30}));
  EXPECT_FALSE(screen.setSize({84, 29}));
  EXPECT_FALSE(screen.setSize({0, 30}));
  EXPECT_FALSE(screen.setSize({-84, 30}));
  EXPECT_EQ(screen.size(), (Coord{84, 30}));

  EXPECT_FALSE(screen.setWindow({0, 0, 84, 29}));   // wider than the buffer
  EXPECT_FALSE(screen.setWindow({0, 0, 83, 30}));   // taller than the buffer
  EXPECT_FALSE(screen.setWindow({10, 0, 5, 29}));   // inverted
  EXPECT_FALSE(screen.setWindow({-1, 0, 82, 29}));  // outside
  EXPECT_EQ(screen.window(), (WindowRect{0, 0, 83, 29}));

  // With a buffer of 200 by 50 the display's 100 by 40 becomes the tighter limit, so columns 0 to
  // 100, which are 101, are refused although the buffer has them.
  ASSERT_TRUE(screen.setSize({200, 50}));
  EXPECT_FALSE(screen.setWindow({0, 0, 100, 29}));  // wider than the display
  EXPECT_FALSE(screen.setWindow({0, 0, 83, 40}));   // taller than the display
  EXPECT_TRUE(screen.setWindow({0, 0, 99, 39}));
  // The display limits the window's extent, not its place: this one is exactly 100 by 40 in the
  // buffer's far corner.
  EXPECT_TRUE(screen.setWindow({100, 10, 199, 49}));

  // A largest window of {0, 0} leaves room for no window, so even 10 by 10 inside the buffer is
  // refused.
  screen.setLargestWindow({0, 0});
  EXPECT_FALSE(screen.setWindow({0, 0, 9, 9}));
}

TEST(ScreenBuffer, ResizingKeepsTheTopLeftTextAndTheCursorInside) {
  ScreenBuffer screen({10, 3}, {10, 3});
  screen.write("0123456789abcdefghij");
  // The window has to shrink first, here to 4 by 2, because setSize refuses a buffer smaller than
  // the window.
  ASSERT_TRUE(screen.setWindow({0, 0, 3, 1}));
  ASSERT_TRUE(screen.setCursor({9, 2}));
  ASSERT_TRUE(screen.setSize({5, 2}));
  EXPECT_EQ(rows(screen), (std::vector<std::string>{"01234", "abcde"}));
  // The cursor was at {9, 2}; each coordinate is brought back to the last one that is left, column
  // 4 and row 1.
  EXPECT_EQ(screen.cursor(), (Coord{4, 1}));
  // Growing again adds blanks: the "56789" cut off by the smaller size does not come back.
  ASSERT_TRUE(screen.setSize({8, 4}));
  EXPECT_EQ(rows(screen), (std::vector<std::string>{"01234", "abcde", "", ""}));
}

TEST(ScreenBuffer, IsAPlainValue) {
  ScreenBuffer screen({10, 3}, {10, 3});
  screen.write("before");
  const ScreenBuffer copy = screen;
  screen.write(" after");
  screen.setTitle(U"title");
  EXPECT_EQ(copy.trimmedRowText(0), "before");
  EXPECT_EQ(copy.title(), U"");
  EXPECT_NE(copy, screen);
  // Reading outside the buffer is allowed: a cell there is a default Cell, and row 3 of 3 rows is
  // empty text.
  EXPECT_EQ(copy.cell({-1, 0}), Cell{});
  EXPECT_EQ(copy.rowText(3), "");
}

}  // namespace
