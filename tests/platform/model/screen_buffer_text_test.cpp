/*
 * Checks how bytes become cells under the current locale: which characters take one cell, two or
 * none, and which are replaced. Each text is written to a small buffer in a UTF-8 locale and,
 * where the C locale reads byte by byte, again there, and cellsOf turns the row into a string that
 * shows right halves and marks. The later tests overwrite or fill half of a wide character and
 * place marks after cursor moves, where neighbouring cells have to stay consistent. The locale
 * must be set before the text is written or measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/model/screen_buffer.h"
#include "platform/text/text_characters.h"
#include "support/scoped_locale.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// A row written as text: each cell's character, '>' for the right half of a
// wide character, and '+' and the mark after a character with marks.
std::u32string cellsOf(const ScreenBuffer& screen, int row) {
  std::u32string text;
  for (const Cell& cell : screen.row(row)) {
    // A width of 0 marks the right half of the wide character to its left.
    text += cell.width == 0 ? U'>' : cell.character;
    for (const char32_t mark : cell.marks) {
      // A mark slot that is not in use holds 0.
      if (mark != 0) text += std::u32string{U'+', mark};
    }
  }
  return text;
}

struct TextCase {
  const char* name;
  std::string text;
  std::u32string utf8;  // the cells of a 10-column row, in a UTF-8 locale
  Coord cursor;         // there
  std::u32string c;     // in the C locale
  int width;            // textWidth in UTF-8
};

// In the C locale each byte above 0x7F gives one '?', so two wide characters of three bytes give
// six, against four cells in UTF-8. In the last case the width is 9 + 2 = 11: textWidth adds up
// the characters and does not count the cell left blank at the end of the row.
const std::vector<TextCase> kTextCases = {
    {"ASCII", "Ann 3", U"Ann 3     ", {5, 0}, U"Ann 3     ", 5},
    {"a letter of two bytes, one cell",
     "Jos\xc3\xa9!",
     U"Jos\u00e9!     ",
     {5, 0},
     U"Jos??"
     U"!    ",
     5},
    {"wide characters take two cells",
     "\xe7\x94\xb0\xe4\xb8\xad",
     U"\u7530>\u4e2d>      ",
     {4, 0},
     U"??????    ",
     4},
    {"an emoji of four bytes is wide",
     "a\xf0\x9f\x8e\xb3z",
     U"a\U0001F3B3>z      ",
     {4, 0},
     U"a????z    ",
     4},
    {"a combining mark joins the character before it",
     "e\xcc\x81x",
     U"e+\u0301x        ",
     {2, 0},
     U"e??x      ",
     2},
    {"two marks are kept, a third is dropped",
     "a\xcc\x81\xcc\x82\xcc\x83",
     U"a+\u0301+\u0302         ",
     {1, 0},
     U"a??????   ",
     1},
    {"controls and ESC show as the replacement",
     std::string("\x01\x1b[m\x7f", 5),
     U"\uFFFD\uFFFD[m\uFFFD     ",
     {5, 0},
     U"??[m?     ",
     5},
    {"a C1 control of two bytes is one replacement",
     "\xc2\x9b"
     "1",
     U"\uFFFD1        ",
     {2, 0},
     U"??1       ",
     2},
    {"each ill-formed byte is a replacement",
     "\xc3(\xe2\x82",
     U"\uFFFD(\uFFFD\uFFFD      ",
     {4, 0},
     U"?(??      ",
     4},
    {"bidirectional and disputed-width characters are replaced",
     "\xe2\x80\xae"
     "a\xe3\x80\xae",
     U"\uFFFDa\uFFFD       ",
     {3, 0},
     U"???a???   ",
     3},
    {"a wide character that does not fit goes to the next row",
     "123456789\xe7\x94\xb0",
     U"123456789 ",
     {2, 1},
     U"123456789?",
     11},
};

TEST(ScreenBufferText, CellsHoldTheCharactersOfTheLocale) {
  for (const TextCase& test : kTextCases) {
    SCOPED_TRACE(test.name);
    {
      // The inner block ends this locale's scope before the C locale is set for the second half.
      ScopedLocale locale(kUtf8Locale);
      ScreenBuffer screen({10, 2}, {10, 2});
      screen.write(test.text);
      EXPECT_EQ(cellsOf(screen, 0), test.utf8);
      EXPECT_EQ(screen.cursor(), test.cursor);
      EXPECT_EQ(textWidth(test.text), test.width);
    }
    ScopedLocale locale("C");
    if (!textReadByTheByte()) continue;
    ScreenBuffer screen({10, 2}, {10, 2});
    screen.write(test.text);
    EXPECT_EQ(cellsOf(screen, 0).substr(0, test.c.size()), test.c);
    EXPECT_EQ(textWidth(test.text), static_cast<int>(test.text.size()));
  }
}

// After "abc" one column is left in the row of 4 and the wide character needs two, so it goes
// whole to row 1. Column 3 is skipped, not blanked, and keeps the 'z' written earlier.
TEST(ScreenBufferText, AWideCharacterOnTheNextRowLeavesTheLastCellAsItWas) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer screen({4, 2}, {4, 2});
  screen.write("wxyz");
  screen.setCursor({0, 0});
  screen.write("abc\xe7\x94\xb0");
  EXPECT_EQ(cellsOf(screen, 0), U"abcz");
  EXPECT_EQ(cellsOf(screen, 1), U"\u7530>  ");
}

// Three wide characters fill columns 0 to 5. The 'x' at column 1 lands on the right half of the
// first, so column 0 turns blank. The wide character at column 2 covers another exactly and
// disturbs no neighbour. The fill at column 5 hits the right half of the third, so column 4 turns
// blank.
TEST(ScreenBufferText, WritingOverHalfAWideCharacterBlanksItsOtherHalf) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer screen({7, 1}, {7, 1});
  screen.write("\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa");
  screen.setCursor({1, 0});
  screen.write("x");
  EXPECT_EQ(cellsOf(screen, 0), U" x\u4e2d>\u592a> ");
  screen.setCursor({2, 0});
  screen.write("\xe7\x94\xb0");
  EXPECT_EQ(cellsOf(screen, 0), U" x\u7530>\u592a> ");
  screen.fillCharacter(U'-', 1, {5, 0});
  EXPECT_EQ(cellsOf(screen, 0), U" x\u7530> - ");
  screen.fillCharacter(U'\u7530', 1, {0, 0});  // a fill has one cell only
  EXPECT_EQ(screen.cell({0, 0}).character, kReplacement);
}

TEST(ScreenBufferText, AMarkAfterACursorMoveJoinsTheCellLeftOfTheCursorAndAtColumn0Nothing) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer screen({6, 2}, {6, 2});
  screen.write("ab\xe7\x94\xb0");
  screen.setCursor({4, 0});
  screen.write("\xcc\x81");
  // The cell left of column 4 is a right half, so the mark goes to the character that owns it, at
  // column 2.
  EXPECT_EQ(cellsOf(screen, 0), U"ab\u7530+\u0301>  ");
  screen.setCursor({0, 1});
  // At column 0 the mark is dropped: it neither takes a cell, so 'q' lands in column 0, nor
  // reaches back to the end of row 0.
  screen.write("\xcc\x81q");
  EXPECT_EQ(cellsOf(screen, 1), U"q     ");
  // As bytes, the wide character appears once with its mark behind it, and two blanks fill the row
  // of 6 columns.
  EXPECT_EQ(screen.rowText(0), "ab\xe7\x94\xb0\xcc\x81  ");
}

}  // namespace
