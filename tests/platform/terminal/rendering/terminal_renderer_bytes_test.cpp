/*
 * Pins down the exact bytes a render sends, beyond the picture it produces. Each table case draws
 * a starting model, renders it, applies one change and renders again; the second render's bytes,
 * made readable, must equal the expected string. Both renders also go through an emulator, and
 * show() has to report no difference before the bytes are compared, so an expected string is known
 * to draw the right picture. The tests after the table cover the first render, the restore
 * sequence and the hiding of the cursor.
 */
#include <gtest/gtest.h>

#include "support/test_case_name.h"

#include <cctype>
#include <functional>
#include <ostream>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "support/scoped_locale.h"
#include "support/write_at.h"

namespace {

constexpr Coord kSmall{10, 3};

// One row of the table. The title is already on the terminal when `change` runs, so it appears in
// `bytes` only if the case alters it.
struct ByteCase {
  const char* name;
  // Draws the model rendered first, on a blank one.
  std::function<void(ScreenBuffer&)> before;
  // Turns it into the one rendered second.
  std::function<void(ScreenBuffer&)> change;
  const char* bytes;  // the second render, readable
  // The output's line-end translation is on, and the renderer told so.
  bool translated = false;
};

// Leaves the model as it is, for a case that starts from an empty screen or expects no output.
void blank(ScreenBuffer&) {}

// Columns and rows in escape sequences count from 1 and those of Coord from 0, so \e[4G goes to
// column 3. A blank start leaves the terminal's cursor at home, which is where the expected moves
// begin.
const ByteCase kByteCases[] = {
    {"nothing changed sends nothing", blank, blank, ""},
    {"one cell: the cheapest moves there and back home", blank,
     [](ScreenBuffer& m) {
       // From home, \n goes down to row 1 and stays in column 0, \e[4G reaches column 3, and \e[H
       // takes the cursor back.
       writeAt(m, {3, 1}, "b");
       m.setCursor({0, 0});
     },
     R"(\n\e[4Gb\e[H)"},
    {"the cursor ends where the model has it", blank,
     [](ScreenBuffer& m) {
       writeAt(m, {3, 1}, "b");
     },
     R"(\n\e[4Gb)"},
    {"a short gap is written over rather than jumped", blank,
     [](ScreenBuffer& m) {
       // Writing the one blank between the letters takes one byte, less than any escape sequence
       // that would skip it.
       writeAt(m, {0, 0}, "a c");
       m.setCursor({0, 1});
     },
     R"(a c\r\n)"},
    {"a long gap on the same row is jumped forward", blank,
     [](ScreenBuffer& m) {
       // Seven blanks lie between the letters, so the four bytes of \e[9G are cheaper than writing
       // over them.
       writeAt(m, {0, 0}, "a");
       writeAt(m, {8, 0}, "z");
     },
     R"(a\e[9Gz)"},
    {"the yellow goes on only for the cells that need it, a blank before them is written over",
     blank,
     [](ScreenBuffer& m) {
       m.setCursor({1, 0});
       m.setAttributes(0x0E);
       m.write("Ann");
       m.setAttributes(0x07);
       m.write("!");
     },
     R"( \e[93mAnn\e[m!)"},
    {"a background colour, and the theme's colours again at the end", blank,
     [](ScreenBuffer& m) {
       // The low four bits of an attribute are the foreground and the next four the background,
       // with blue as 1 and red as 4 where the escape codes have them the other way round. So 0x1F
       // gives 97 for bright white and 44 for blue.
       m.setAttributes(0x1F);
       writeAt(m, {0, 2}, "Hi");
       m.setAttributes(0x07);
     },
     R"(\n\n\e[97;44mHi\e[m)"},
    {"the pen ends in the model's colours for the echo", blank,
     [](ScreenBuffer& m) { m.setAttributes(0x4E); }, R"(\e[93;41m)"},
    {"blanks that end a row are erased in one go", [](ScreenBuffer& m) { m.write("abcdefgh"); },
     [](ScreenBuffer& m) {
       // The blanks fill columns 2 to 7 and the rest of the row is blank already, so one \e[K from
       // column 2 clears them. \e[9G then returns to column 8, where writing the eight letters had
       // left the model's cursor.
       m.fillCharacter(U' ', 6, {2, 0});
     },
     R"(\e[3G\e[K\e[9G)"},
    {"a character in the very last cell is pushed there by an insert, the cell before redrawn",
     blank,
     [](ScreenBuffer& m) {
       // The Z is first written in column 8, \b steps back onto it, and \e[@ inserts a blank there
       // that shifts it to column 9. The space then redraws column 8. Writing straight into the
       // last cell would leave a wrap pending on the bottom row.
       m.fillCharacter(U'Z', 1, {9, 2});
       m.setCursor({0, 0});
     },
     R"(\e[3;9HZ\b\e[@ \e[H)"},
    {"UTF-8 bytes show as their character and a blank for the spare cell", blank,
     [](ScreenBuffer& m) {
       writeAt(m, {0, 0}, "Jos\xc3\xa9");
       m.setCursor({0, 1});
     },
     "Jos\xc3\xa9\\r\\n"},
    {"an escape typed in a name shows as the replacement", blank,
     [](ScreenBuffer& m) {
       // U+FFFD stands in for the escape byte, and the remaining [2J is sent as plain text.
       writeAt(m, {0, 0}, "\x1b[2J");
       m.setCursor({0, 1});
     },
     "\xef\xbf\xbd[2J\\r\\n"},
    {"a short gap, then a line feed alone where the translation is on", blank,
     [](ScreenBuffer& m) {
       // With the translation on, \n also returns to column 0, so the \r of the untranslated case
       // is left out.
       writeAt(m, {0, 0}, "a c");
       m.setCursor({0, 1});
     },
     R"(a c\n)", true},
    {"from a pending wrap a line feed alone where the translation is on", blank,
     [](ScreenBuffer& m) {
       // Ten letters fill the row and leave the wrap pending. The line feed then lands in column 0
       // of row 1, and \e[3G goes on to column 2.
       writeAt(m, {0, 0}, "abcdefghij");
       m.setCursor({2, 1});
     },
     R"(abcdefghij\n\e[3G)", true},
    {"a model that scrolled is drawn in place: the terminal's scrollback gets nothing",
     [](ScreenBuffer& m) { m.write("a\nb\nc"); }, [](ScreenBuffer& m) { m.write("\nd"); },
     R"(\e[Hb\r\nc\r\nd)"},
    {"the title goes out when it changes", blank,
     [](ScreenBuffer& m) { m.setTitle(U"Tenvale\u0007Bowling!"); },
     "\\e]2;Tenvale\xef\xbf\xbd"
     "Bowling!\\a"},
};

class RenderBytes : public ::testing::TestWithParam<ByteCase> {
 protected:
  // Set before the test body and put back after it: what is sent for characters beyond ASCII
  // depends on the locale.
  ScopedLocale locale_{kUtf8Locale};
};

TEST_P(RenderBytes, SecondRenderSendsExactly) {
  RenderedTerminal terminal(kSmall, kSmall);
  if (GetParam().translated) terminal.translateLineFeeds();
  // Two characters: GCC 12 at -O2 takes a one-character u32string assignment
  // for an overlapping copy and stops a -Werror build. One will do once GCC 13
  // is the oldest compiler built with.
  terminal.model().setTitle(U"Tt");
  // The render that follows gives the renderer its picture of the terminal, which the second
  // render is measured against.
  GetParam().before(terminal.model());
  ASSERT_EQ(terminal.show(), "");
  GetParam().change(terminal.model());
  ASSERT_EQ(terminal.show(), "");
  EXPECT_EQ(readable(terminal.bytes()), GetParam().bytes);
}

// Found by googletest through the namespace of ByteCase, so it has to stay beside it. A failure
// then prints the case's sentence.
void PrintTo(const ByteCase& byteCase, std::ostream* out) {
  *out << byteCase.name;
}

// Case names are sentences, while googletest accepts only letters, digits and underscores in a
// test name and requires the names to be unique within the suite.
std::string caseName(const ::testing::TestParamInfo<ByteCase>& info) {
  return testCaseName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(SmallRenders, RenderBytes, ::testing::ValuesIn(kByteCases), caseName);

TEST(RenderBytes, FirstRenderSetsTheTitleClearsAndDrawsWithTheCursorHidden) {
  // A plain TEST does not use the fixture of the same name, so the locale is set here.
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal(kSmall, kSmall);
  terminal.model().setTitle(U"T");
  terminal.model().write("ab");
  ASSERT_EQ(terminal.show(), "");
  // The pen is reset before \e[2J because many terminals erase in the current background colour.
  EXPECT_EQ(readable(terminal.bytes()), R"(\e]2;T\a\e[?25l\e[m\e[H\e[2Jab\e[?25h)");
}

TEST(RenderBytes, RestoreGivesDefaultColoursAVisibleCursorAndALineOfItsOwn) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal(kSmall, kSmall);
  terminal.model().setAttributes(0x1E);
  terminal.model().write("ab");
  terminal.show();
  EXPECT_EQ(readable(terminal.renderer().restoreSequence()), R"(\e[0m\e[?25h\r\n)");
  // The cursor is hidden first, so that finding it visible afterwards proves the sequence shows
  // it. The pen is still yellow on blue from the render, which does the same for the colours.
  terminal.emulator().feed("\x1b[?25l" + terminal.renderer().restoreSequence());
  EXPECT_EQ(terminal.emulator().penForeground(), kVtermDefaultColour);
  EXPECT_EQ(terminal.emulator().penBackground(), kVtermDefaultColour);
  EXPECT_TRUE(terminal.emulator().cursorVisible());
  EXPECT_EQ(terminal.emulator().cursor(), (Coord{0, 1}));
  // The model's cursor is now in column 0, so the restore sequence has no line to end and adds no
  // line feed.
  terminal.model().write("\n");
  terminal.show();
  EXPECT_EQ(readable(terminal.renderer().restoreSequence()), R"(\e[0m\e[?25h)");
}

TEST(RenderBytes, RestoreEndsTheLineWithALineFeedAloneWhereTheTranslationIsOn) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal(kSmall, kSmall);
  terminal.translateLineFeeds();
  terminal.model().write("ab");
  terminal.show();
  EXPECT_EQ(readable(terminal.renderer().restoreSequence()), R"(\e[0m\e[?25h\n)");
}

// The cursor is hidden only where an update could show it wandering: a
// repaint, or an update too long to arrive in one piece; and where the model
// has it out of view.
TEST(RenderBytes, CursorHiddenOnlyForLongUpdatesAndOutOfView) {
  ScopedLocale locale(kUtf8Locale);
  constexpr std::string_view kHide = "\x1b[?25l";
  constexpr std::string_view kShow = "\x1b[?25h";
  // The model has 16 rows more than the terminal, which gives the view room to page down past the
  // cursor on row 10.
  RenderedTerminal terminal({80, 24}, {80, 40});
  ASSERT_EQ(terminal.show(), "");
  ASSERT_TRUE(terminal.emulator().cursorVisible());

  // A row of the scoreboard and back: no hiding.
  writeAt(terminal.model(), {0, 3}, std::string(60, 'x'));
  // This update draws 60 characters; the next one draws 20 rows of 70, which is 1,400.
  terminal.model().setCursor({5, 10});
  ASSERT_EQ(terminal.show(), "");
  EXPECT_EQ(terminal.bytes().find(kHide), std::string::npos) << readable(terminal.bytes());
  EXPECT_EQ(terminal.bytes().find(kShow), std::string::npos) << readable(terminal.bytes());

  // Most of the screen: hidden while it draws, shown at its end.
  for (int row = 0; row < 20; ++row) {
    writeAt(terminal.model(), {0, static_cast<std::int16_t>(row)}, std::string(70, 'y'));
  }
  terminal.model().setCursor({5, 10});
  ASSERT_EQ(terminal.show(), "");
  // Hiding has to come before anything is drawn and showing after everything, or the cursor would
  // be seen moving between them.
  EXPECT_EQ(terminal.bytes().substr(0, kHide.size()), kHide);
  EXPECT_TRUE(terminal.bytes().ends_with(kShow)) << readable(terminal.bytes());
  EXPECT_TRUE(terminal.emulator().cursorVisible());

  // The view paged down, the cursor above it: hidden; paged back, shown again.
  ASSERT_EQ(terminal.moveView(TerminalView::Move::PageDown), "");
  EXPECT_FALSE(terminal.emulator().cursorVisible());
  EXPECT_EQ(terminal.bytes().substr(0, kHide.size()), kHide);
  ASSERT_EQ(terminal.moveView(TerminalView::Move::PageUp), "");
  EXPECT_TRUE(terminal.emulator().cursorVisible());
  EXPECT_TRUE(terminal.bytes().ends_with(kShow)) << readable(terminal.bytes());
}

}  // namespace
