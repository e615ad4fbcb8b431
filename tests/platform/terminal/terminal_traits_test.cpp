#include "platform/terminal/terminal_traits.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

TerminalTraits traitsOf(const Environment& environment) {
  return terminalTraits([&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

std::string shown(const Environment& environment) {
  std::string text;
  for (const auto& [name, value] : environment) text += " " + name + "=\"" + value + "\"";
  return text.empty() ? " (empty)" : text;
}

struct TraitsCase {
  Environment environment;
  bool plain;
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
      {{{"TERM", "vt220"}, {"VTE_VERSION", "7006"}}, false, false, true},
      // Those that do not, or say nothing of it: nothing more is sent.
      {{{"TERM", "screen"}}, false, false, false},
      {{{"TERM", "screen-256color"}, {"TMUX", ""}}, false, false, false},
      {{{"TERM", "linux"}}, false, false, false},
      {{{"TERM", "vt100"}}, false, false, false},
      {{{"TERM", "rxvt-unicode-256color"}}, false, false, false},
      {{{"TERM", "xtermish"}}, false, false, false},
      {{{"TERM", "vt220"}, {"VTE_VERSION", ""}}, false, false, false},
  };
  for (const TraitsCase& c : cases) {
    const TerminalTraits traits = traitsOf(c.environment);
    EXPECT_EQ(traits.plain, c.plain) << shown(c.environment);
    EXPECT_EQ(traits.noColour, c.noColour) << shown(c.environment);
    EXPECT_EQ(traits.titleStack, c.titleStack) << shown(c.environment);
  }
}

}  // namespace
