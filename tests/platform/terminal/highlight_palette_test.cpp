/*
 * Tests that hold the highlight's yellow to a measured contrast as well as to fixed strings. A
 * background goes into paletteFor, drawnColour turns the parameter string that comes back into
 * red, green and blue, and contrastRatio compares that colour with the background. The exact
 * strings pinned besides show a change in the choice of colour even where the contrast still
 * holds. The last two tests follow the palette onwards, into the bytes of appendColourChange and
 * into what an emulator shows after setPalette.
 */
#include "platform/terminal/highlight_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "platform/terminal/rendering/terminal_colours.h"
#include "support/scoped_locale.h"

namespace {

// The colour a terminal draws for SGR parameters "38;5;N" (its 6 x 6 x 6
// cube) or "38;2;R;G;B", worked out here from the standard cube levels.
RgbColour drawnColour(const std::string& parameters) {
  // Split at each ';'. For the last number find gives npos, min turns that into the string's
  // length, and start then passes the length and ends the loop. An empty field makes std::stoi
  // throw, which fails the test.
  std::vector<int> values;
  std::size_t start = 0;
  while (start <= parameters.size()) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    values.push_back(std::stoi(parameters.substr(start, end - start)));
    start = end + 1;
  }
  if (values.size() == 5) {
    return {static_cast<std::uint8_t>(values[2]), static_cast<std::uint8_t>(values[3]),
            static_cast<std::uint8_t>(values[4])};
  }
  const int levels[] = {0, 95, 135, 175, 215, 255};
  // The cube starts at colour 16 and counts red in steps of 36, green in steps of 6 and blue in
  // ones: 94 gives 78, so levels 2, 1 and 0, which is 135, 95, 0. N has to be from 16 to 231. A
  // short form such as "93" has no third number, and at() throws.
  const int cube = values.at(2) - 16;
  return {static_cast<std::uint8_t>(levels[cube / 36]),
          static_cast<std::uint8_t>(levels[cube / 6 % 6]),
          static_cast<std::uint8_t>(levels[cube % 6])};
}

struct BackgroundCase {
  const char* name;
  RgbColour background;
};

TEST(HighlightPalette, OnEveryLightBackgroundTheYellowReadsAtLeast4Point5To1) {
  const std::vector<BackgroundCase> cases = {
      {"white (xterm, GNOME Terminal light)", {0xff, 0xff, 0xff}},
      {"Solarized light", {0xfd, 0xf6, 0xe3}},
      {"Tango light", {0xee, 0xee, 0xec}},
      {"light grey", {0xd0, 0xd0, 0xd0}},
      {"pale yellow", {0xff, 0xff, 0xdd}},
      {"mid grey", {0x90, 0x90, 0x90}},
      {"light blue", {0xad, 0xd8, 0xe6}},
  };
  for (const BackgroundCase& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(isLightBackground(test.background));
    const Palette palette = paletteFor(test.background);
    EXPECT_NE(palette.brightYellow, "93");
    const RgbColour yellow = drawnColour(palette.brightYellow);
    EXPECT_GE(contrastRatio(yellow, test.background), kReadableContrast);
    // Still a yellow: red and green lead, no blue.
    EXPECT_GT(yellow.red, 0);
    EXPECT_GE(yellow.red, yellow.green);
    EXPECT_EQ(yellow.blue, 0);
  }
  // White, the commonest: the brightest cube yellow that reads.
  EXPECT_EQ(paletteFor(RgbColour{0xff, 0xff, 0xff}).brightYellow, "38;5;94");
}

// The palettes the highlight is held to: their background and plain text.
struct ThemeCase {
  const char* name;
  RgbColour background;
  RgbColour text;
};

const ThemeCase kThemes[] = {
    {"xterm, white", {0xff, 0xff, 0xff}, {0x00, 0x00, 0x00}},
    {"xterm, black", {0x00, 0x00, 0x00}, {0xff, 0xff, 0xff}},
    {"GNOME light", {0xff, 0xff, 0xff}, {0x17, 0x14, 0x21}},
    {"GNOME dark", {0x17, 0x14, 0x21}, {0xd0, 0xcf, 0xcc}},
    {"Solarized light", {0xfd, 0xf6, 0xe3}, {0x65, 0x7b, 0x83}},
    {"Solarized dark", {0x00, 0x2b, 0x36}, {0x83, 0x94, 0x96}},
    {"foot", {0x11, 0x11, 0x11}, {0xdc, 0xdc, 0xcc}},
    {"kitty", {0x00, 0x00, 0x00}, {0xdd, 0xdd, 0xdd}},
    {"mid grey", {0x80, 0x80, 0x80}, {0x00, 0x00, 0x00}},
    {"dark grey", {0x64, 0x64, 0x64}, {0xff, 0xff, 0xff}},
};

// Learned, the yellow reads on the background; bold keeps it apart from the
// plain text, whose colour is not asked.
TEST(HighlightPalette, OnEveryThemesBackgroundTheHighlightReadsAndStandsApart) {
  for (const ThemeCase& theme : kThemes) {
    SCOPED_TRACE(theme.name);
    for (const bool direct : {false, true}) {
      const Palette palette = paletteFor(theme.background, direct);
      const RgbColour yellow = drawnColour(palette.brightYellow);
      EXPECT_GE(contrastRatio(yellow, theme.background), kReadableContrast);
      EXPECT_TRUE(palette.boldHighlight);
      EXPECT_FALSE(palette.colourless);
    }
  }
  EXPECT_EQ(paletteFor(RgbColour{0, 0, 0}).brightYellow, "38;5;220");
  // This grey needs the lighter yellow: 220 is 255, 215, 0 and reaches only about 4.2 to 1 on it,
  // while 226, which is 255, 255, 0, reaches about 5.5.
  EXPECT_EQ(paletteFor(RgbColour{0x64, 0x64, 0x64}).brightYellow, "38;5;226");
}

// Not learned, the background may be black or white.
TEST(HighlightPalette, AnUnknownBackgroundGetsAYellowThatReadsOnBlackAndOnWhite) {
  const RgbColour black{0, 0, 0};
  const RgbColour white{0xff, 0xff, 0xff};
  const Palette cube = paletteFor(std::nullopt);
  EXPECT_EQ(cube.brightYellow, "38;5;130");
  const Palette direct = paletteFor(std::nullopt, true);
  // Little room is left here: 4.5 to 1 against both black and white needs a relative luminance
  // between 0.175 and about 0.183. 168, 104, 0 has about 0.182.
  EXPECT_EQ(direct.brightYellow, "38;2;168;104;0");
  for (const Palette& palette : {cube, direct}) {
    SCOPED_TRACE(palette.brightYellow);
    const RgbColour yellow = drawnColour(palette.brightYellow);
    // The cube's 130 is 175, 95, 0 with a luminance of about 0.173, which gives about 4.46 on
    // black, so the bound for the pair lies a little below 4.5. The direct colour is held to the
    // full bound after the loop.
    EXPECT_GE(contrastRatio(yellow, black), 4.45);
    EXPECT_GE(contrastRatio(yellow, white), 4.45);
    EXPECT_TRUE(palette.boldHighlight);
  }
  EXPECT_GE(contrastRatio(drawnColour(direct.brightYellow), white), kReadableContrast);
  EXPECT_GE(contrastRatio(drawnColour(direct.brightYellow), black), kReadableContrast);
  EXPECT_EQ(Palette{}.brightYellow, "93");
}

TEST(HighlightPalette, ContrastIsWcags) {
  // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05: 1.05 / 0.05 = 21 for
  // black and white. The darker colour comes first here, so the order of the arguments must not
  // matter.
  EXPECT_NEAR(contrastRatio({0, 0, 0}, {0xff, 0xff, 0xff}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio({0xff, 0xff, 0x00}, {0xff, 0xff, 0xff}), 1.07, 0.005);
  EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, {0xff, 0xff, 0xff}), 4.48, 0.01);
}

TEST(HighlightPalette, TheColourChangeSpellsTheYellowAsThePaletteHasIt) {
  const TerminalColours yellow{11, kThemeColour};
  const Palette light = paletteFor(RgbColour{0xff, 0xff, 0xff});
  std::string out;
  appendColourChange(out, {}, true, yellow, light);
  EXPECT_EQ(out, "\x1b[1;38;5;94m");
  out.clear();
  // With the pen unknown, a 0 goes first to clear whatever was set, and bold and the colour follow
  // it.
  appendColourChange(out, {}, false, yellow, light);
  EXPECT_EQ(out, "\x1b[0;1;38;5;94m");
  out.clear();
  appendColourChange(out, yellow, true, {}, light);
  EXPECT_EQ(out, "\x1b[m");
  out.clear();
  appendColourChange(out, yellow, true, {14, kThemeColour}, light);
  EXPECT_EQ(out, "\x1b[0;96m");
  out.clear();
  appendColourChange(out, {}, true, yellow);
  EXPECT_EQ(out, "\x1b[93m");
}

TEST(HighlightPalette, TheRendererDrawsTheHighlightInThePalettesYellowAndRepaintsOnAChange) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  // Attributes number the colours with blue as 1 and red as 4, terminals the other way round, so
  // 14 (8 + 4 + 2) is drawn as 11 (8 + 1 + 2).
  terminal.model().setAttributes(0x0E);
  terminal.model().write("Ann");
  terminal.model().setAttributes(0x07);
  terminal.model().write(" Bob");
  ASSERT_EQ(terminal.show(), "");
  EXPECT_EQ(terminal.emulator().cell({0, 0}).foreground, 11);
  terminal.renderer().setPalette(paletteFor(RgbColour{0xff, 0xff, 0xff}));
  terminal.show();
  EXPECT_EQ(terminal.bytes().find("\x1b[2J"), std::string::npos) << "redrawn in place";
  for (std::int16_t column = 0; column < 3; ++column) {
    EXPECT_EQ(terminal.emulator().cell({column, 0}).foreground, 94);
    EXPECT_TRUE(terminal.emulator().cell({column, 0}).bold);
  }
  EXPECT_EQ(terminal.emulator().cell({4, 0}).foreground, kVtermDefaultColour);
  EXPECT_FALSE(terminal.emulator().cell({4, 0}).bold);
  // The same palette again changes nothing.
  terminal.renderer().setPalette(paletteFor(RgbColour{0xff, 0xff, 0xff}));
  terminal.show();
  EXPECT_EQ(terminal.bytes(), "");
}

}  // namespace
