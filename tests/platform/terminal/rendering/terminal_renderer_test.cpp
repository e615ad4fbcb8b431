/*
 * Plays scenarios on a model and its renderer and checks after each render that an emulator shows
 * what the model holds. A scenario's steps share one terminal, so each render builds on what the
 * earlier ones and the echoed answers left there. The single tests that follow look at what a
 * comparison of pictures could miss or needs a special setup for: colours, titles, output size,
 * the cell under the cursor, resizing, repainting, other locales and stray control bytes.
 */
#include <gtest/gtest.h>

#include "support/test_case_name.h"

#include <functional>
#include <ostream>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "support/scoped_locale.h"
#include "support/write_at.h"

namespace {

// One step of a scenario: a change to the model, a render, then what the
// user types, if anything, drawn into the model as the console echoes it and
// rendered.
struct Step {
  // Stays implicit because the scenario table builds its steps from plain braces, which an
  // explicit constructor would refuse. A step without an answer is just its lambda.
  Step(std::function<void(ScreenBuffer&)> change, std::string typed = "")
      : change(std::move(change)), typed(std::move(typed)) {}
  std::function<void(ScreenBuffer&)> change;
  std::string typed;
};

// The terminal and the model have separate sizes, so a scenario can make either the larger.
struct Scenario {
  const char* name;
  Coord terminal;
  Coord model;
  std::vector<Step> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

const Scenario kScenarios[] = {
    {"text wrapping at the right edge, and an echo that wraps",
     {20, 6},
     {20, 6},
     {{[](ScreenBuffer& m) {
        // Five of the 16 characters fit in columns 15 to 19 of row 1, and the other eleven go on
        // to row 2. The answer below wraps likewise: eight letters on row 3 and two on row 4.
        writeAt(m, {15, 1}, "0123456789abcdef");
      }},
      {[](ScreenBuffer& m) {
         m.setCursor({12, 3});
       },
       "ABCDEFGHIJ\n"},
      {[](ScreenBuffer& m) { m.write("more"); }}}},
    {"scrolling at the bottom, by text and by the echo of an answer",
     {20, 5},
     {20, 5},
     {{[](ScreenBuffer& m) {
         // The fifth line feed comes on the last row and scrolls the model once, so the question
         // stands on row 4 and each answer's line end scrolls it again.
         for (int row = 0; row < 5; ++row) m.write("row " + std::to_string(row) + "\n");
         m.write(" question? ");
       },
       "7\n"},
      {[](ScreenBuffer& m) { m.write(" next? "); }, "8 9\n"},
      {[](ScreenBuffer& m) { m.write("done"); }}}},
    {"an answer on the last row of a model shorter than the terminal",
     {20, 8},
     {20, 5},
     {{[](ScreenBuffer& m) {
         writeAt(m, {0, 0}, "top");
         // Row 4 is the model's last but not the terminal's. The answer's line feed scrolls the
         // model, while on the terminal it would merely move down to row 5.
         writeAt(m, {0, 4}, " pins? ");
       },
       "5\n"},
      {[](ScreenBuffer& m) { m.write(" again? "); }}}},
    {"a refused answer cleared from the question row and asked again",
     {30, 6},
     {30, 6},
     {{[](ScreenBuffer& m) {
         writeAt(m, {0, 3}, " pins? ");
       },
       "11\n"},
      {[](ScreenBuffer& m) {
         // Sixty blanks cover the question's row and the one below it, where the refused answer's
         // line end had put the cursor.
         m.fillCharacter(U' ', 60, {0, 3});
         writeAt(m, {0, 3}, " pins? ");
       },
       "4\n"},
      {[](ScreenBuffer&) {}}}},
    {"colours on a non-default background",
     {24, 6},
     {24, 6},
     {{[](ScreenBuffer& m) {
         m.fillAttribute(0x1F, 24 * 6, {0, 0});
         m.setAttributes(0x1F);
         writeAt(m, {1, 1}, "white on blue");
         m.setAttributes(0x1E);
         writeAt(m, {1, 2}, "yellow on blue");
         m.setAttributes(0x1F);
         writeAt(m, {1, 4}, " pins? ");
       },
       "6\n"},
      {[](ScreenBuffer& m) {
        m.setAttributes(0x1E);
        // These are the same letters as before in another colour, so the renderer has to notice a
        // change of attribute alone.
        writeAt(m, {1, 1}, "white");
        m.setAttributes(0x1F);
        m.fillCharacter(U' ', 10, {1, 2});
      }}}},
    {"a model smaller than the terminal, after one that filled it",
     {20, 8},
     {20, 8},
     {{[](ScreenBuffer& m) {
        m.fillCharacter(U'#', 20 * 8, {0, 0});
        m.fillAttribute(0x2E, 20 * 8, {0, 0});
      }},
      {[](ScreenBuffer& m) {
        // The window is reduced before the size so that it never reaches outside the model; its
        // inclusive corner {9, 3} matches 10 columns by 4 rows. The # signs beyond that area must
        // vanish from the terminal.
        m.setWindow({0, 0, 9, 3});
        m.setSize({10, 4});
        writeAt(m, {0, 1}, "small");
      }}}},
    {"a model larger than the terminal shows what fits",
     {20, 6},
     {30, 10},
     {{[](ScreenBuffer& m) {
        m.fillCharacter(U'x', 30 * 10, {0, 0});
        writeAt(m, {15, 2}, "0123456789");
        // The character's three bytes take cells 18 to 20, so a view of columns 0 to 19 cuts
        // through its cells.
        writeAt(m, {18, 5}, "\xe7\x94\xb0");
        writeAt(m, {25, 8}, "far");
      }},
      {[](ScreenBuffer& m) {
         writeAt(m, {2, 5}, "ok");
       },
       "abc\n"},
      {[](ScreenBuffer&) {}}}},
    {"the terminal's last cell, never written so nothing scrolls",
     {20, 5},
     {20, 5},
     {{[](ScreenBuffer& m) {
        writeAt(m, {0, 4}, "last row last cell");
        // Filled rather than written, which puts the Z in place without moving the model's cursor.
        // The steps after it change this cell's colour alone, then its character alone, then the
        // colour again.
        m.fillCharacter(U'Z', 1, {19, 4});
        m.fillAttribute(0x2E, 1, {19, 4});
        m.setCursor({0, 0});
      }},
      {[](ScreenBuffer& m) {
        m.fillAttribute(0x17, 1, {19, 4});
      }},
      {[](ScreenBuffer& m) {
        m.fillCharacter(U' ', 1, {19, 4});
      }},
      {[](ScreenBuffer& m) {
        m.fillAttribute(0x07, 1, {19, 4});
      }},
      {[](ScreenBuffer& m) {
        // Three bytes fill cells 17 to 19, so the last cell now belongs to a character that starts
        // two cells before it.
        writeAt(m, {17, 4}, "\xe7\x94\xb0");
      }}}},
    {"UTF-8 names, and a change inside a character of several cells",
     {30, 5},
     {30, 5},
     {{[](ScreenBuffer& m) {
         writeAt(m, {0, 0}, "Jos\xc3\xa9 \xc5\x81ukasz");
         writeAt(m, {0, 1}, "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e|");
         // Only two of the three bytes fit on row 2; the third falls on row 3, which splits the
         // character across the row end.
         writeAt(m, {28, 2}, "\xe7\x94\xb0");
         writeAt(m, {0, 4}, "? ");
       },
       "Jos\xc3\xa9\n"},
      {[](ScreenBuffer& m) {
        // Cell 4 holds the middle byte of the second character, in cells 3 to 5, so one changed
        // cell breaks the whole of it. The next step writes three bytes there and makes it whole
        // again.
        writeAt(m, {4, 1}, "x");
      }},
      {[](ScreenBuffer& m) {
        writeAt(m, {3, 1}, "\xe7\x94\xb0");
      }},
      {[](ScreenBuffer& m) {
        writeAt(m, {0, 0}, "ab");
      }},
      {[](ScreenBuffer& m) {
        // Covers cells 1 to 3, which leaves the first character's lead byte alone in cell 0 and
        // two continuation bytes in cells 4 and 5.
        writeAt(m, {1, 1}, "\xe4\xb8\xad");
      }}}},
    {"hostile names: escape sequences, C1 controls, bidirectional overrides",
     {40, 6},
     {40, 6},
     {{[](ScreenBuffer& m) {
         writeAt(m, {0, 0}, "\x1b[2J\x1b]2;pwned\x07\x1b[31mred");
         // The same control comes both as the single byte 0x9B and as its UTF-8 form C2 9B. The
         // literal is split because a hex escape would otherwise take in the digits after it.
         writeAt(m, {0, 1},
                 "\x9b"
                 "2J\xc2\x9b"
                 "31m\xc2\x9d"
                 "0;x\x07");
         writeAt(m, {0, 2},
                 "\xe2\x80\xae"
                 "evil\xe2\x80\xac\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f");
         // The length is given because the text starts with a zero byte, at which a plain literal
         // would end.
         writeAt(m, {0, 3}, std::string("\0\r\n\b\x7f", 5));
         m.setCursor({0, 5});
       },
       std::string("\x1b[1mA\x03\n")},
      {[](ScreenBuffer&) {}}}},
};

std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info) {
  return testCaseName(info.param.name);
}

class RenderScenario : public ::testing::TestWithParam<Scenario> {
 protected:
  ScopedLocale locale_{kUtf8Locale};
};

// Runs each step as change, render, then echo. An empty result from show() or type() means that
// the emulator and the model agree.
TEST_P(RenderScenario, EmulatorShowsTheModelAfterEveryRender) {
  const Scenario& scenario = GetParam();
  RenderedTerminal terminal(scenario.terminal, scenario.model);
  terminal.model().setTitle(U"Tenvale Bowling!");
  ASSERT_EQ(terminal.show(), "");
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const Step& step = scenario.steps[i];
    step.change(terminal.model());
    // The renderer scrolls the terminal only to follow the model.
    const int scrolledBefore = terminal.emulator().scrolledOff();
    ASSERT_EQ(terminal.show(), "") << "step " << i;
    // A model that scrolled may scroll the terminal with it, so the count is compared only when it
    // did not.
    if (!terminal.modelScrolled()) {
      EXPECT_EQ(terminal.emulator().scrolledOff(), scrolledBefore) << "step " << i;
    }
    if (step.typed.empty()) continue;
    EXPECT_EQ(terminal.type(step.typed), "") << "typed at step " << i;
  }
  EXPECT_EQ(terminal.emulator().title(), "Tenvale Bowling!");
  // One title for the whole scenario: later renders must not send it again while it is unchanged.
  EXPECT_EQ(terminal.emulator().titlesSet(), 1);
  EXPECT_TRUE(terminal.emulator().cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Edges, RenderScenario, ::testing::ValuesIn(kScenarios), scenarioName);

TEST(Render, EveryForegroundOnEveryBackground) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({32, 17}, {32, 17});
  for (int colours = 0; colours < 256; ++colours) {
    // Each attribute gets two cells, an x and the blank to its right, so that the background is
    // seen on both. For example 0x1E, which is 30, lands in column 28 of row 1.
    const Coord cell{static_cast<std::int16_t>(colours % 16 * 2),
                     static_cast<std::int16_t>(colours / 16)};
    terminal.model().fillCharacter(U'x', 1, cell);
    terminal.model().fillAttribute(static_cast<std::uint16_t>(colours), 2, cell);
  }
  EXPECT_EQ(terminal.show(), "");
  // The display flags above the colours change nothing that shows.
  terminal.model().fillAttribute(0x8000 | 0x1E, 4, {0, 0});
  terminal.model().fillAttribute(0x1E, 4, {4, 0});
  EXPECT_EQ(terminal.show(), "");
}

TEST(Render, TitleIsCutToTheConsoleLengthAndSentOnlyWhenItChanges) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  // The limit is 1,023 characters, so the two controls at the end fall beyond it and leave no
  // replacement behind.
  terminal.model().setTitle(std::u32string(1100, U'a') + U"\u009b\u001b");
  terminal.show();
  EXPECT_EQ(terminal.emulator().title(), std::string(1023, 'a'));
  // The override, the escape and the C1 control each become U+FFFD, while the ] after the escape
  // stays as ordinary text.
  terminal.model().setTitle(U"x\u202Ey\u001b]z\u0085");
  terminal.show();
  EXPECT_EQ(terminal.emulator().title(), "x\xef\xbf\xbdy\xef\xbf\xbd]z\xef\xbf\xbd");
  terminal.model().write("text");
  terminal.show();
  // Three renders but two titles: the last one changed only text.
  EXPECT_EQ(terminal.emulator().titlesSet(), 2);
}

// An answer ended on the last row scrolls the model; the board drawn again
// where it was costs no more than the answer's erasure: no repaint of the
// rows that moved and came back.
TEST(Render, AnAnswerEndedOnTheLastRowCostsOnlyItsErasure) {
  ScopedLocale locale(kUtf8Locale);
  constexpr Coord kSize{30, 6};
  RenderedTerminal terminal(kSize, kSize);
  const auto drawBoard = [](ScreenBuffer& model) {
    model.fillCharacter(U' ', 30 * 6, {0, 0});
    for (std::int16_t row = 0; row < 5; ++row) {
      writeAt(model, {0, row}, "| board row " + std::to_string(row) + " |");
    }
    writeAt(model, {0, 5}, " pins? ");
  };
  drawBoard(terminal.model());
  ASSERT_EQ(terminal.show(), "");
  ASSERT_EQ(terminal.type("7"), "");
  // The line end goes straight into the model, without a render. Scrolling and redrawing thus
  // reach the renderer as one update, in which the typed 7 is all that differs.
  terminal.model().write("\n");
  drawBoard(terminal.model());
  ASSERT_EQ(terminal.show(), "");
  // Writing the five board rows again would take 75 characters for their text alone, so this limit
  // catches a repaint.
  EXPECT_LT(terminal.bytes().size(), 16u) << readable(terminal.bytes());
}

// The cursor rests on a blank of the answer's row. Terminals draw the cursor
// in the foreground of its cell, so the blank is never written in the yellow
// of text drawn just before it in the same update.
TEST(Render, TheBlankUnderTheCursorIsNeverWrittenInAColour) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  writeAt(terminal.model(), {0, 2}, " Q? 7");
  ASSERT_EQ(terminal.show(), "");
  // A ball is drawn in yellow, and the answer erased in the default colours.
  terminal.model().setAttributes(0x0E);
  writeAt(terminal.model(), {0, 0}, "X");
  terminal.model().setAttributes(0x07);
  terminal.model().fillCharacter(U' ', 1, {4, 2});
  terminal.model().fillAttribute(0x07, 1, {4, 2});
  terminal.model().setCursor({4, 2});
  ASSERT_EQ(terminal.show(), "");
  // A blank looks the same in any foreground, so the cell's colour is asked for directly.
  EXPECT_EQ(terminal.emulator().cell({4, 2}).foreground, kVtermDefaultColour)
      << readable(terminal.bytes());
  EXPECT_EQ(terminal.emulator().cursor(), (Coord{4, 2}));
}

TEST(Render, TerminalSizeChangeRepaintsWhole) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 6}, {20, 6});
  writeAt(terminal.model(), {0, 2}, "before the resize");
  ASSERT_EQ(terminal.show(), "");
  // Larger, then smaller, then the first size again. The 17 characters of row 2 do not fit in 12
  // columns and must be complete again in the last round.
  for (const Coord size : {Coord{30, 9}, Coord{12, 4}, Coord{20, 6}}) {
    terminal.resizeTerminal(size);
    writeAt(terminal.model(), {0, 3}, "after");
    EXPECT_EQ(terminal.show(), "") << size.column << "x" << size.row;
  }
}

TEST(Render, InvalidateRepaintsWhateverTheTerminalShowedMeanwhile) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 6}, {20, 6});
  writeAt(terminal.model(), {0, 2}, "scoreboard");
  ASSERT_EQ(terminal.show(), "");
  // Goes to the emulator behind the renderer's back and changes the text, the pen and the cursor.
  // Without invalidate() the next render would still work from its old picture of the terminal.
  terminal.emulator().feed("\x1b[44mjob control noise\r\n$ fg\r\n\x1b[?25l");
  terminal.renderer().invalidate();
  EXPECT_EQ(terminal.show(), "");
  EXPECT_TRUE(terminal.emulator().cursorVisible());
}

TEST(Render, NonUtf8LocaleShowsBytesAboveAsciiAsQuestionMarks) {
  ScopedLocale locale("C");
  RenderedTerminal terminal({20, 4}, {20, 4});
  writeAt(terminal.model(), {0, 0}, "Jos\xc3\xa9 \x9b\x1b[1m");
  terminal.model().fillCharacter(U'\u2588', 2, {0, 2});
  terminal.show();
  EXPECT_EQ(terminal.emulator().differenceFrom(terminal.model()), "");
  // Each byte is judged alone here: the two of the é give two question marks, and 0x9B and the
  // escape give one each. Nine blanks fill up the 20 columns.
  EXPECT_EQ(terminal.emulator().rowText(0), "Jos?? ??[1m         ");
  for (const char byte : terminal.bytes()) {
    EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
  }
}

// No byte of a cell may reach the terminal as a control: whatever the cells
// hold, the only controls in the output are the renderer's own. (In UTF-8 a
// byte 0x9B is a continuation byte, as of U+00DB.)
TEST(Render, NoCellByteReachesTheTerminalAsAControl) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({64, 5}, {64, 5});
  for (int byte = 0; byte < 256; ++byte) {
    // Filling puts each value into its cell as it is, where writing would act on controls such as
    // a line feed. With 64 to a row, 0x9B, which is 155, lands in column 27 of row 2.
    terminal.model().fillCharacter(
        static_cast<char32_t>(byte), 1,
        {static_cast<std::int16_t>(byte % 64), static_cast<std::int16_t>(byte / 64)});
  }
  terminal.model().setCursor({0, 4});
  ASSERT_EQ(terminal.show(), "");
  const std::string& bytes = terminal.bytes();
  const std::string_view allowed[] = {"\x1b[", "\x1b]2;"};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // An escape passes only as the start of a CSI sequence or of the title sequence.
    if (byte == 0x1b) {
      EXPECT_TRUE(bytes.compare(i, 2, allowed[0]) == 0 || bytes.compare(i, 4, allowed[1]) == 0)
          << "at " << i;
    }
    EXPECT_FALSE(byte == 0x7f || byte == 0x00) << "at " << i;
  }
  // U+009B and U+0085 are searched for in their encoded form, since a bare 0x9B or 0x85 may be
  // part of a harmless character.
  EXPECT_EQ(bytes.find("\xc2\x9b"), std::string::npos);
  EXPECT_EQ(bytes.find("\xc2\x85"), std::string::npos);
}

}  // namespace
