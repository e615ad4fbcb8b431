#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal/highlight_palette.h"

// The terminal's own colour, which the user's theme chooses.
inline constexpr std::uint8_t kThemeColour = 0xFF;

// The colours a terminal draws with: ANSI colour numbers 0-15 (8-15 bright)
// or kThemeColour.
struct TerminalColours {
  std::uint8_t foreground = kThemeColour;
  std::uint8_t background = kThemeColour;
  friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

// The console's attributes as terminal colours. The console keeps blue in its
// lowest bit where ANSI keeps red; light grey text and a black background are
// the console's defaults and show in the theme's colours. Display flags above
// the colour bits are not shown.
TerminalColours terminalColours(std::uint16_t attributes);

// Appends the shortest SGR sequence that turns the pen `from` into `to`;
// nothing when they are equal. With `fromKnown` false the pen is reset first.
// Bright yellow is spelled as `palette` has it; a colourless palette sends
// only bold, not bold and the reset.
void appendColourChange(std::string& out, TerminalColours from, bool fromKnown, TerminalColours to,
                        const Palette& palette = {});

// Asks the terminal for its background colour (OSC 11), then for its device
// attributes, which every terminal answers: the second reply tells that no
// first one is coming.
inline constexpr std::string_view kBackgroundColourQuery = "\x1b]11;?\x1b\\\x1b[c";
// Inside tmux, which answers no background query of its own, the same query
// passed through to the terminal outside (where tmux allows it: its
// allow-passthrough option); sent before the one above.
inline constexpr std::string_view kPassthroughBackgroundQuery = "\x1bPtmux;\x1b\x1b]11;?\x07\x1b\\";
