/*
 * Tests that a colourless palette shows the highlight by bold alone. One test compares the bytes
 * appendColourChange writes for single changes of pen; the other draws a board line through
 * renderer and emulator, moves the highlight, and then searches the gathered output for sequences
 * that set a colour.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "platform/terminal/rendering/terminal_colours.h"

namespace {

constexpr std::uint8_t kYellow = 11;
constexpr std::uint8_t kBlue = 4;

struct ChangeCase {
  const char* name;
  TerminalColours from;
  // If false, from is not relied on and the change begins with a reset, either "0;" before the
  // bold or an empty parameter list.
  bool fromKnown;
  TerminalColours to;
  const char* bytes;
};

// NO_COLOR: only bold and its end go out, never a colour, not even the default one.
TEST(ColourlessPalette, EveryChangeIsOnlyBoldOrNot) {
  const Palette colourless{.colourless = true};
  // A foreground other than the theme's is bold whatever its number, and backgrounds count for
  // nothing; bytes go out only when bold changes or the pen is unknown.
  const ChangeCase cases[] = {
      {"the highlight goes on", {}, true, {kYellow, kThemeColour}, "\x1b[1m"},
      {"the highlight goes off", {kYellow, kThemeColour}, true, {}, "\x1b[22m"},
      {"from an unknown pen to the highlight", {}, false, {kYellow, kThemeColour}, "\x1b[0;1m"},
      {"from an unknown pen to the theme", {kYellow, kThemeColour}, false, {}, "\x1b[m"},
      {"another foreground is bold as well", {}, true, {kBlue, kThemeColour}, "\x1b[1m"},
      {"one bold colour to another sends nothing",
       {kBlue, kThemeColour},
       true,
       {kYellow, kThemeColour},
       ""},
      {"a background is never sent", {}, true, {kThemeColour, kBlue}, ""},
      {"nor its end", {kYellow, kBlue}, true, {kYellow, kThemeColour}, ""},
      {"the same pen sends nothing", {kYellow, kThemeColour}, true, {kYellow, kThemeColour}, ""},
  };
  for (const ChangeCase& c : cases) {
    std::string out;
    appendColourChange(out, c.from, c.fromKnown, c.to, colourless);
    EXPECT_EQ(out, c.bytes) << c.name;
  }
}

// What the emulator shows of a board line drawn without colour: the yellow
// entries bold in the theme's colour, the rest plain; and no byte asks for a
// colour.
TEST(ColourlessPalette, TheEmulatorShowsBoldWhereYellowWouldBeAndNoColour) {
  RenderedTerminal terminal({24, 3}, {24, 3});
  terminal.renderer().setPalette({.colourless = true});
  ScreenBuffer& model = terminal.model();
  model.write("| ");
  model.setAttributes(0x0E);
  model.write("Ann 9");
  model.setAttributes(0x07);
  model.write(" | ");
  // Yellow on blue: the blue background must not reach the terminal either.
  model.setAttributes(0x1E);
  model.write("Bob");
  model.setAttributes(0x07);
  model.write(" |");
  terminal.show();
  // bytes() holds just the last render, so the output is gathered here for the search at the end.
  std::string all = terminal.bytes();

  // One mark for each column of "| Ann 9 | Bob |": b where bold is due, at columns 2 to 4, 6 and
  // 10 to 12.
  const std::string bold = "..bbb.b...bbb..";
  for (int column = 0; column < static_cast<int>(bold.size()); ++column) {
    const VtermCell cell = terminal.emulator().cell({static_cast<std::int16_t>(column), 0});
    // A blank shows no foreground, bold or not.
    if (cell.character != U' ') {
      EXPECT_EQ(cell.bold, bold[column] == 'b') << "column " << column;
    }
    EXPECT_EQ(cell.foreground, kVtermDefaultColour) << "column " << column;
    EXPECT_EQ(cell.background, kVtermDefaultColour) << "column " << column;
  }
  EXPECT_EQ(terminal.emulator().rowText(0).substr(0, 15), "| Ann 9 | Bob |");

  // The highlight moves on, as from one player to the next.
  model.fillAttribute(0x07, 24, {0, 0});
  // The fill before this one took the highlight from the whole row; the three cells of Bob, from
  // column 10, get it back. In the other order they would be wiped.
  model.fillAttribute(0x0E, 3, {10, 0});
  terminal.show();
  all += terminal.bytes();
  for (int column = 0; column < 15; ++column) {
    const VtermCell cell = terminal.emulator().cell({static_cast<std::int16_t>(column), 0});
    if (cell.character != U' ') {
      EXPECT_EQ(cell.bold, column >= 10 && column < 13) << column;
    }
  }
  all += terminal.renderer().restoreSequence();

  const std::regex sgr("\x1b\\[([0-9;]*)m");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), sgr); it != std::sregex_iterator();
       ++it) {
    const std::string parameters = (*it)[1];
    // Besides resets, bold and its end nothing passes: even 39 and 49, which ask for the default
    // colours, would fail.
    EXPECT_TRUE(parameters.empty() || parameters == "0" || parameters == "1" ||
                parameters == "22" || parameters == "0;1")
        << "SGR " << parameters;
  }
}

}  // namespace
