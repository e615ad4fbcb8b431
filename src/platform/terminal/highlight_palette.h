#pragma once

#include <optional>
#include <string>

#include "platform/terminal/rgb_colour.h"

// How the terminal is asked to draw the highlight colour (bright yellow, ANSI
// 11): by its own number, or by a yellow of fixed value that keeps a readable
// contrast against the background, or in bold where no colour is wanted.
struct Palette {
  // The SGR parameters for a bright yellow foreground; "93" is the terminal's own.
  std::string brightYellow = "93";
  // Bright yellow is drawn bold as well: the plain text's own colour is not
  // known, and a yellow that reads on the background lies on the text's side
  // of it, as close to the text as the background allows.
  bool boldHighlight = false;
  // No colour at all (NO_COLOR): everything in the theme's colours, and a
  // foreground other than the console's default in bold, so that the
  // highlight still stands out.
  bool colourless = false;
  friend bool operator==(const Palette&, const Palette&) = default;
};

// The least contrast text needs to be read with ease (WCAG's 4.5 : 1).
inline constexpr double kReadableContrast = 4.5;

// WCAG's contrast ratio of two colours, 1 to 21.
double contrastRatio(RgbColour first, RgbColour second);
// Light enough that the terminal's own bright yellow would not read on it.
bool isLightBackground(RgbColour background);

// The palette for a terminal whose background is `background`, or whose
// background is not known: then a yellow that reads on black and on white
// alike. `directColour`: the terminal takes 24-bit colours.
Palette paletteFor(std::optional<RgbColour> background, bool directColour = false);
