#include "platform/cell_glyph.h"

#include <gtest/gtest.h>

#include "support/scoped_locale.h"
#include "support/vterm_screen.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// What a row shows, written as text: each cell's character, with '>' after a
// wide character standing for its right half.
std::u32string shownRow(const std::vector<Glyph>& glyphs, int columns, int row) {
  std::u32string text;
  for (int column = 0; column < columns; ++column) {
    const Glyph& glyph = glyphs[static_cast<std::size_t>(row) * columns + column];
    text += glyph.width == 0 ? U'>' : glyph.character;
  }
  return text;
}

// Writes `bytes` at a position of a model and shows one row of it on a
// terminal, as wide as the model unless given.
std::u32string showText(std::string_view bytes, bool utf8, Coord model = {12, 2},
                        Coord position = {0, 0}, Coord terminal = {0, 0}) {
  ScreenBuffer buffer(model, model);
  buffer.setCursor(position);
  buffer.write(bytes);
  if (terminal.column == 0) terminal = model;
  return shownRow(terminalGlyphs(buffer, terminal, utf8), terminal.column, position.row);
}

struct TextCase {
  const char* name;
  std::string bytes;
  std::u32string utf8;   // shown in a UTF-8 locale
  std::u32string ascii;  // shown in any other
};

const TextCase kTextCases[] = {
    {"plain ASCII", "Ann 300", U"Ann 300     ", U"Ann 300     "},
    {"two bytes, one cell, one blank", "Jos\xc3\xa9!", U"Jos\u00e9 !      ",
     U"Jos??"
     U"!      "},
    {"a letter of two bytes first", "\xc5\x81ukasz", U"\u0141 ukasz     ", U"??ukasz     "},
    {"wide characters of three bytes: two cells and a blank",
     "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e", U"\u7530> \u4e2d> \u592a> \u90ce> ",
     U"????????????"},
    {"four bytes", "a\xf0\x9f\x8e\xb3z", U"a\U0001F3B3>  z      ", U"a????z      "},
    {"C0 controls, DEL and ESC", std::string("\0\x01\x1b[m\x7f", 6),
     U"\uFFFD\uFFFD\uFFFD[m\uFFFD      ", U"???[m?      "},
    {"raw C1 bytes", "\x9b\x85\x9d", U"\uFFFD\uFFFD\uFFFD         ", U"???         "},
    {"C1 controls in UTF-8", "\xc2\x9b\xc2\x85", U"\uFFFD\uFFFD\uFFFD\uFFFD        ",
     U"????        "},
    {"bidirectional overrides and isolates",
     "\xe2\x80\xae"
     "a\xe2\x81\xa6"
     "b\xe2\x80\x8f",
     U"\uFFFD\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD ", U"???a???b??? "},
    {"a combining mark has no width of its own", "e\xcc\x81", U"e\uFFFD\uFFFD         ",
     U"e??         "},
    {"zero width joiner and byte order mark", "\xe2\x80\x8d\xef\xbb\xbf",
     U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD      ", U"??????      "},
    {"ill-formed: a lone lead, an overlong form, a surrogate", "\xc3(\xc0\xaf\xed\xa0\x80",
     U"\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD     ", U"?(?????     "},
    {"a character cut by the end of the model row", "0123456789a\xc3", U"0123456789a\uFFFD",
     U"0123456789a?"},
};

class TextGlyphs : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextGlyphs, ShowAsTypedOrAsTheReplacement) {
  {
    ScopedLocale locale(kUtf8Locale);
    EXPECT_TRUE(localeIsUtf8());
    EXPECT_EQ(showText(GetParam().bytes, true), GetParam().utf8);
  }
  ScopedLocale locale("C");
  EXPECT_FALSE(localeIsUtf8());
  EXPECT_EQ(showText(GetParam().bytes, false), GetParam().ascii);
}

void PrintTo(const TextCase& textCase, std::ostream* out) {
  *out << textCase.name;
}

INSTANTIATE_TEST_SUITE_P(Names, TextGlyphs, ::testing::ValuesIn(kTextCases));

TEST(Glyphs, WideCharacterAtTheTerminalsEdgeFitsOnlyWhereBothHalvesFit) {
  ScopedLocale locale(kUtf8Locale);
  const std::string wide = "\xe7\x94\xb0";
  const Coord model{8, 2};
  const Coord terminal{6, 2};
  // Two cells left: it fits; the blank of its third byte is past the edge.
  EXPECT_EQ(showText(wide, true, model, {4, 0}, terminal), U"    \u7530>");
  // One cell left: the replacement.
  EXPECT_EQ(showText(wide, true, model, {5, 0}, terminal), U"     \uFFFD");
  // On the last row it may not end in the terminal's last cell.
  EXPECT_EQ(showText(wide, true, model, {4, 1}, terminal), U"    \uFFFD ");
  EXPECT_EQ(showText(wide, true, model, {3, 1}, terminal), U"   \u7530> ");
}

TEST(Glyphs, FillCharactersShowWhenNarrowAndPrintable) {
  ScopedLocale locale(kUtf8Locale);
  const char32_t fills[] = {U'\u2588', U'\u7530', U'\u202E', 0x110000, 0xFFFFFFFF, U'\u0085'};
  const char32_t shown[] = {U'\u2588',    kReplacement, kReplacement,
                            kReplacement, kReplacement, kReplacement};
  ScreenBuffer model({6, 1}, {6, 1});
  for (int i = 0; i < 6; ++i) {
    model.fillCharacter(fills[i], 1, {static_cast<std::int16_t>(i), 0});
  }
  EXPECT_EQ(shownRow(terminalGlyphs(model, {6, 1}, true), 6, 0), std::u32string(shown, 6));
  EXPECT_EQ(shownRow(terminalGlyphs(model, {6, 1}, false), 6, 0), U"??????");
}

TEST(Glyphs, CharacterTakesItsFirstCellsColoursAndBlanksKeepTheirOwn) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer model({6, 1}, {6, 1});
  model.setAttributes(0x0E);
  model.write("\xe7\x94");
  model.setAttributes(0x1F);
  model.write("\xb0");
  const std::vector<Glyph> glyphs = terminalGlyphs(model, {6, 1}, true);
  EXPECT_EQ(glyphs[0], (Glyph{U'\u7530', 2, 0x0E}));
  EXPECT_EQ(glyphs[1], (Glyph{U'\u7530', 0, 0x0E}));
  EXPECT_EQ(glyphs[2], (Glyph{U' ', 1, 0x1F}));
}

TEST(Glyphs, ModelSmallerOrLargerThanTheTerminal) {
  ScopedLocale locale(kUtf8Locale);
  ScreenBuffer model({4, 2}, {4, 2});
  model.fillCharacter(U'x', 8, {0, 0});
  model.fillAttribute(0x2E, 8, {0, 0});
  const std::vector<Glyph> larger = terminalGlyphs(model, {6, 3}, true);
  EXPECT_EQ(shownRow(larger, 6, 0), U"xxxx  ");
  EXPECT_EQ(shownRow(larger, 6, 2), U"      ");
  EXPECT_EQ(larger[5].attributes, kDefaultAttributes);
  const std::vector<Glyph> smaller = terminalGlyphs(model, {3, 1}, true);
  EXPECT_EQ(shownRow(smaller, 3, 0), U"xxx");
}

// Found by the render fuzzer: a name with U+302E, wide to the C library and a
// combining mark to libvterm, left the rest of its row a cell off. Every
// character the renderer sends as it is must take the same cells in the
// emulator: written between two letters, it shows whole, at its width, and
// the second letter lands right after it.
TEST(Glyphs, EveryCharacterSentAsItIsTakesTheSameCellsInTheTerminal) {
  ScopedLocale locale(kUtf8Locale);
  VtermScreen terminal({8, 1});
  int checked = 0;
  for (char32_t character = 0x80; character <= 0x10FFFF; ++character) {
    int width = 0;
    if (!isShowable(character, true, width)) continue;
    std::string bytes = "\x1b[H\x1b[2Jx";
    appendCharacterBytes(bytes, character, true);
    bytes += 'y';
    terminal.feed(bytes);
    const VtermCell shown = terminal.cell({1, 0});
    const bool same = shown.character == character && shown.width == width &&
                      terminal.cell({static_cast<std::int16_t>(1 + width), 0}).character == U'y';
    ASSERT_TRUE(same) << "U+" << std::hex << static_cast<std::uint32_t>(character) << " of width "
                      << width << " shows as U+" << static_cast<std::uint32_t>(shown.character)
                      << " of width " << shown.width;
    ++checked;
  }
  EXPECT_GT(checked, 200000);
}

TEST(Glyphs, CharactersOfDisputedWidthShowAsTheReplacement) {
  ScopedLocale locale(kUtf8Locale);
  int width = 0;
  for (const char32_t disputed : {U'\u302E', U'\u0600', U'\u1734', U'\U0001F93B', U'\U0001FA70'}) {
    EXPECT_FALSE(isShowable(disputed, true, width)) << static_cast<std::uint32_t>(disputed);
  }
  for (const char32_t agreed : {U'\u00E9', U'\u7530', U'\U0001F3B3', U'\u3000'}) {
    EXPECT_TRUE(isShowable(agreed, true, width)) << static_cast<std::uint32_t>(agreed);
  }
}

}  // namespace
