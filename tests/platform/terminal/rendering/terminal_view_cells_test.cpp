#include "platform/terminal/rendering/terminal_view_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "platform/text/character_width.h"
#include "platform/text/utf8_encoding.h"
#include "support/scoped_locale.h"
#include "support/vterm_screen.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
const std::string kTian = "\xe7\x94\xb0";  // 田, two cells

// What a row of a terminal shows, written as text: each cell's character,
// '>' for the right half of a wide character.
std::u32string shownRow(const std::vector<Cell>& cells, int columns, int row) {
  std::u32string text;
  for (int column = 0; column < columns; ++column) {
    const Cell& cell = cells[static_cast<std::size_t>(row) * columns + column];
    text += cell.width == 0 ? U'>' : cell.character;
  }
  return text;
}

// Writes `text` at `position` of an 8 x 2 model and shows one row of it on a
// terminal of `terminal`.
std::u32string showAt(Coord position, Coord terminal) {
  ScreenBuffer model({8, 2}, {8, 2});
  model.setCursor(position);
  model.write(kTian);
  return shownRow(cellsInView(model, 0, terminal), terminal.column, position.row);
}

TEST(CellsInView, AWideCharacterShowsOnlyWhereTheTerminalTakesBothHalvesElseBlank) {
  ScopedLocale locale(kUtf8Locale);
  const Coord terminal{6, 2};
  EXPECT_EQ(showAt({4, 0}, terminal), U"    \u7530>");
  // Its right half past the terminal's edge.
  EXPECT_EQ(showAt({5, 0}, terminal), U"      ");
  // On the last row it may not end in the terminal's last cell, where it wraps.
  EXPECT_EQ(showAt({4, 1}, terminal), U"      ");
  EXPECT_EQ(showAt({3, 1}, terminal), U"   \u7530> ");
}

// A view moved sideways cuts the name's characters at both edges: a terminal
// shows each cut one as a blank, not as a replacement.
TEST(CellsInView, WideCharactersTheViewsEdgesCutShowAsBlanksInTheTerminal) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer model({10, 2}, {10, 2});
  model.write("\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e");  // 田中太郎
  TerminalRenderer renderer;
  renderer.setTerminalSize({4, 1});
  std::string bytes;
  renderer.render(model, bytes, 0, 1);
  VtermScreen terminal({4, 1});
  terminal.feed(bytes);
  EXPECT_EQ(terminal.rowText(0), " \xe4\xb8\xad ");
  EXPECT_EQ(terminal.cell({0, 0}).width, 1);
  EXPECT_EQ(terminal.cell({3, 0}).width, 1);
  EXPECT_EQ(terminal.differenceFrom(model, 0, 1), "");
}

TEST(CellsInView, TheViewsRowsFromColumn0AndBlanksPastTheModel) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer model({4, 5}, {4, 5});
  for (std::int16_t row = 0; row < 5; ++row) {
    model.fillCharacter(static_cast<char32_t>(U'a' + row), 4, {0, row});
  }
  model.fillAttribute(0x2E, 20, {0, 0});
  const std::vector<Cell> cells = cellsInView(model, 2, {6, 4});
  EXPECT_EQ(shownRow(cells, 6, 0), U"cccc  ");
  EXPECT_EQ(shownRow(cells, 6, 2), U"eeee  ");
  EXPECT_EQ(shownRow(cells, 6, 3), U"      ");
  EXPECT_EQ(cells[5].attributes, kDefaultAttributes);
  EXPECT_EQ(cells[0].attributes, 0x2E);
  EXPECT_EQ(shownRow(cellsInView(model, 0, {3, 1}), 3, 0), U"aaa");
}

TEST(CellsInView, BlanksShowAlikeWhateverTheirForeground) {
  const Cell yellowBlank{U' ', 0x1E, 1};
  const Cell greyBlank{U' ', 0x17, 1};
  EXPECT_TRUE(showsAlike(yellowBlank, greyBlank));
  EXPECT_FALSE(showsAlike(yellowBlank, Cell{U' ', 0x0E, 1}));
  EXPECT_FALSE(showsAlike(Cell{U'x', 0x1E, 1}, Cell{U'x', 0x17, 1}));
  EXPECT_TRUE(showsAlike(Cell{U'x', 0x11E, 1}, Cell{U'x', 0x1E, 1}));  // display flags
  Cell marked{U'e', 0x07, 1};
  marked.marks[0] = U'\u0301';
  EXPECT_FALSE(showsAlike(marked, Cell{U'e', 0x07, 1}));
}

// Found by the render fuzzer: a name with U+302E, wide to the C library and a
// combining mark to libvterm, left the rest of its row a cell off. Every
// character a cell may hold must take the same cells in the emulator, and a
// mark must join the character before it: written between two letters, it
// shows whole, at its width, and the second letter lands right after it.
TEST(CellsInView, EveryCharacterACellHoldsTakesTheSameCellsInTheTerminal) {
  VtermScreen terminal({8, 1});
  int checked = 0;
  for (char32_t character = 0x80; character <= 0x10FFFF; ++character) {
    const CharacterWidth width = characterWidth(character);
    if (width == CharacterWidth::Unshowable) continue;
    std::string bytes = "\x1b[H\x1b[2Jx";
    appendUtf8(bytes, character);
    bytes += 'y';
    terminal.feed(bytes);
    const VtermCell first = terminal.cell({0, 0});
    const VtermCell shown = terminal.cell({1, 0});
    bool same = false;
    if (width == CharacterWidth::Mark) {
      same = first.character == U'x' && first.marks == std::u32string(1, character) &&
             shown.character == U'y';
    } else {
      const int cells = width == CharacterWidth::Wide ? 2 : 1;
      same = shown.character == character && shown.width == cells &&
             terminal.cell({static_cast<std::int16_t>(1 + cells), 0}).character == U'y';
    }
    ASSERT_TRUE(same) << "U+" << std::hex << static_cast<std::uint32_t>(character) << " shows as U+"
                      << static_cast<std::uint32_t>(shown.character) << " of width " << shown.width;
    ++checked;
  }
  // All but the private-use planes, which fonts draw at widths of their own.
  EXPECT_GT(checked, 140000);
}

TEST(CharacterWidth, CharactersOfDisputedWidthAndBidirectionalControlsAreUnshowable) {
  for (const char32_t unshowable :
       {U'\u302E', U'\u0600', U'\u1734', U'\U0001F93B', U'\U0001FA70', U'\u202E', U'\u2066',
        U'\u0085', char32_t{0xD800}, char32_t{0x110000}}) {
    EXPECT_EQ(characterWidth(unshowable), CharacterWidth::Unshowable)
        << std::hex << static_cast<std::uint32_t>(unshowable);
  }
  EXPECT_EQ(characterWidth(U'\u00E9'), CharacterWidth::Narrow);
  EXPECT_EQ(characterWidth(U'\u7530'), CharacterWidth::Wide);
  EXPECT_EQ(characterWidth(U'\U0001F3B3'), CharacterWidth::Wide);
  EXPECT_EQ(characterWidth(U'\u3000'), CharacterWidth::Wide);
  EXPECT_EQ(characterWidth(U'\u0301'), CharacterWidth::Mark);
  // Joined into emoji sequences by some terminals, drawn apart by others.
  EXPECT_EQ(characterWidth(U'\u200D'), CharacterWidth::Unshowable);
}

}  // namespace
