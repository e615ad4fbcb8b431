/*
 * Checks how a set of environment variables is turned into decisions about what a terminal may be
 * sent: plain text, colour, a title stack, direct colour, a known background, tmux. Each case
 * builds its environment as a map and passes it through one helper, so the variables of the shell
 * running the tests play no part. The colour counts are not faked: they come from the terminal
 * database of the machine, so the rows that name real terminals need their entries there.
 */
#include "platform/terminal/terminal_traits.h"

#include "platform/terminal/terminfo_colours.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

TerminalTraits traitsOf(const Environment& environment) {
  return terminalTraits(
      [&environment](const char* name) -> const char* {
        // A missing name gives null and a name set to "" gives an empty string, as getenv does, so
        // the cases can tell unset from empty. The pointer belongs to the map's own string and
        // holds only while the environment lives.
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
      },
      terminfoColourCount);
}

// Renders the variables for a failure message, since the rows of the table have no names. Each one
// starts with a space to stand apart from the text before it.
std::string shown(const Environment& environment) {
  std::string text;
  for (const auto& [name, value] : environment) text += " " + name + "=\"" + value + "\"";
  return text.empty() ? " (empty)" : text;
}

struct TraitsCase {
  Environment environment;
  bool plain;
  // Expected true through NO_COLOR or through a terminal with too few colours. The dumb row
  // without NO_COLOR still expects false, although vt100 expects true.
  bool noColour;
  bool titleStack;
};

TEST(TerminalTraits, TheEnvironmentDecidesWhatTheTerminalIsSent) {
  const TraitsCase cases[] = {
      // TERM unset, empty or dumb: plain text, nothing else matters.
      {{}, true, false, false},
      {{{"TERM", ""}}, true, false, false},
      {{{"TERM", "dumb"}}, true, false, false},
      {{{"TERM", "dumb"}, {"VTE_VERSION", "7006"}}, true, false, false},
      {{{"TERM", "dumb"}, {"NO_COLOR", "1"}}, true, true, false},
      // NO_COLOR counts only when it holds something.
      {{{"TERM", "xterm"}, {"NO_COLOR", "1"}}, false, true, true},
      {{{"TERM", "xterm"}, {"NO_COLOR", "0"}}, false, true, true},
      {{{"TERM", "xterm"}, {"NO_COLOR", ""}}, false, false, true},
      // The terminals that keep a stack of titles.
      {{{"TERM", "xterm"}}, false, false, true},
      {{{"TERM", "xterm-256color"}}, false, false, true},
      {{{"TERM", "xterm-kitty"}}, false, false, true},
      {{{"TERM", "foot"}}, false, false, true},
      {{{"TERM", "foot-extra"}}, false, false, true},
      {{{"TERM", "alacritty"}}, false, false, true},
      {{{"TERM", "tmux-256color"}}, false, false, true},
      {{{"TERM", "screen-256color"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}, false, false, true},
      {{{"TERM", "vt220"}, {"VTE_VERSION", "7006"}}, false, true, true},
      // Those that do not, or say nothing of it: nothing more is sent. vt100
      // and vt220 show no colour.
      {{{"TERM", "screen"}}, false, false, false},
      {{{"TERM", "screen-256color"}, {"TMUX", ""}}, false, false, false},
      {{{"TERM", "linux"}}, false, false, false},
      {{{"TERM", "vt100"}}, false, true, false},
      {{{"TERM", "rxvt-unicode-256color"}}, false, false, false},
      {{{"TERM", "xtermish"}}, false, false, false},
      {{{"TERM", "vt220"}, {"VTE_VERSION", ""}}, false, true, false},
  };
  for (const TraitsCase& c : cases) {
    const TerminalTraits traits = traitsOf(c.environment);
    // EXPECT rather than ASSERT, so one wrong row does not hide the results of those after it.
    EXPECT_EQ(traits.plain, c.plain) << shown(c.environment);
    EXPECT_EQ(traits.noColour, c.noColour) << shown(c.environment);
    EXPECT_EQ(traits.titleStack, c.titleStack) << shown(c.environment);
  }
}

// Colours as the system's terminal database has them, not as names suggest.
TEST(TerminalTraits, ATerminalOfFewerThanEightColoursGetsNoColour) {
  const struct {
    const char* term;
    bool noColour;
  } cases[] =
      {
          {"vt100", true},
          {"vt220", true},
          {"xterm-mono", true},
          {"xterm", false},
          {"linux", false},
          {"xterm-256color", false},
          {"no-such-terminal", false},  // unknown: its colours are not taken away
      };
  // Only TERM is set, so NO_COLOR cannot be the cause of a true here.
  for (const auto& c : cases) {
    EXPECT_EQ(traitsOf({{"TERM", c.term}}).noColour, c.noColour) << c.term;
  }
  // Zero and no value differ: vt100 is known to have no colours and loses them, while an unknown
  // name has no count and keeps them.
  EXPECT_EQ(terminfoColourCount("vt100"), 0);
  EXPECT_EQ(terminfoColourCount("xterm-256color"), 256);
  EXPECT_EQ(terminfoColourCount("no-such-terminal"), std::nullopt);
  EXPECT_EQ(terminfoColourCount(""), std::nullopt);
}

// The background is the last field of COLORFGBG: "0;default;7" gives colour 7, e5e5e5. It must be
// a whole number from 0 to 15, so "16", "-1" and "7x" give none, and neither does a lone "7" with
// no separator.
TEST(TerminalTraits, ColorFgBgGivesTheBackgroundColorTermDirectColourAndTmuxItsPane) {
  const struct {
    const char* colorFgBg;
    std::optional<RgbColour> background;
  } backgrounds[] = {
      {"0;15", RgbColour{0xff, 0xff, 0xff}},
      {"15;0", RgbColour{0, 0, 0}},
      {"0;default;7", RgbColour{0xe5, 0xe5, 0xe5}},
      {"15;default", std::nullopt},
      {"0;16", std::nullopt},
      {"0;-1", std::nullopt},
      {"0;7x", std::nullopt},
      {"7", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : backgrounds) {
    EXPECT_EQ(traitsOf({{"TERM", "xterm"}, {"COLORFGBG", c.colorFgBg}}).background, c.background)
        << c.colorFgBg;
  }
  EXPECT_EQ(traitsOf({{"TERM", "xterm"}}).background, std::nullopt);
  EXPECT_TRUE(traitsOf({{"TERM", "screen"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}).insideTmux);
  EXPECT_FALSE(traitsOf({{"TERM", "screen"}, {"TMUX", ""}}).insideTmux);
  // A dumb terminal is not counted as inside tmux, even with TMUX set.
  EXPECT_FALSE(traitsOf({{"TERM", "dumb"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}).insideTmux);
  for (const char* value : {"truecolor", "24bit"}) {
    EXPECT_TRUE(traitsOf({{"TERM", "xterm"}, {"COLORTERM", value}}).directColour) << value;
  }
  for (const char* value : {"", "256", "yes"}) {
    EXPECT_FALSE(traitsOf({{"TERM", "xterm"}, {"COLORTERM", value}}).directColour) << value;
  }
}

}  // namespace
