#pragma once

#include <array>
#include <cstdint>

#include "platform/terminal/rgb_colour.h"

// The sixteen colours a console shows for its attributes' colour numbers.
using ConsoleColourTable = std::array<RgbColour, 16>;

// The colours of a console that does not tell its own: Windows 10's.
extern const ConsoleColourTable kDefaultConsoleColours;

// How the classic console draws the highlight (the bright yellow foreground,
// 0x0E, of the current player and of the trophy), chosen once for the
// console's own colours, as a terminal's highlight is for its background:
// bright yellow where it reads on the background, else dark yellow (on light
// backgrounds), never the background's own colour nor, where another reads,
// the text's. Light grey, the plain text, is the console's own text colour, as
// a terminal draws it. Where no colour is wanted (NO_COLOR) every text is in the
// console's own colours and the highlight stands out as bold does on a
// terminal: in the bright form of the text's colour on a dark background, else
// underlined, as the console has no bold.
class ConsoleHighlight {
 public:
  ConsoleHighlight() = default;
  // `own`: the attributes the console had when the game took it.
  ConsoleHighlight(std::uint16_t own, const ConsoleColourTable& colours, bool noColour);

  // The attributes to set for those the game asks for.
  std::uint16_t shown(std::uint16_t attributes) const;

 private:
  std::uint16_t own_ = 0x07;
  std::uint16_t highlight_ = 0x0E;
  bool noColour_ = false;
};
