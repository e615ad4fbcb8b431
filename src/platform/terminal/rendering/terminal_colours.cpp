/*
 * Turns console attributes into ANSI colour numbers and writes the escape sequences that take a
 * terminal from one colour pair to another. terminalColours maps the console's default foreground
 * and background to kThemeColour, so that text takes the terminal's own colours.
 * appendColourChange then builds one sequence that starts from a reset and one that names only the
 * differences, and appends the shorter. A colourless palette bypasses both and switches only bold.
 */
#include "platform/terminal/rendering/terminal_colours.h"

#include "platform/console_types.h"

namespace {

constexpr std::uint8_t kConsoleDefaultForeground = kLightGrey;
constexpr std::uint8_t kConsoleDefaultBackground = 0;
constexpr std::uint8_t kBright = 0x08;
constexpr int kBackgroundShift = 4;

// Swaps the console's blue and red bits into ANSI order.
std::uint8_t ansiColour(std::uint8_t console) {
  // Green and bright keep their places while blue moves from bit 0 to bit 2 and red the other way,
  // so bright red goes from 12 to 9.
  return static_cast<std::uint8_t>((console & (kBright | kForegroundGreen)) |
                                   ((console & kForegroundBlue) << 2) |
                                   ((console & kForegroundRed) >> 2));
}

// Colours 0 to 7 are added to the plain base, and 8 to 15 to the bright base less 8, so foreground
// 9 gives 91. 39 and 49 select the terminal's default colours.
constexpr int kForegroundBase = 30;
constexpr int kBrightForegroundBase = 90;
constexpr int kThemeForeground = 39;
constexpr int kBackgroundBase = 40;
constexpr int kBrightBackgroundBase = 100;
constexpr int kThemeBackground = 49;

constexpr std::uint8_t kAnsiBrightYellow = 11;

std::string foregroundParameter(std::uint8_t colour, const Palette& palette) {
  if (colour == kThemeColour) return std::to_string(kThemeForeground);
  // Tested before the general rule, which would give 93; the palette supplies the parameter text
  // instead. Backgrounds have no such exception.
  if (colour == kAnsiBrightYellow) return palette.brightYellow;
  return std::to_string(colour < kBright ? kForegroundBase + colour
                                         : kBrightForegroundBase + colour - kBright);
}

std::string backgroundParameter(std::uint8_t colour) {
  if (colour == kThemeColour) return std::to_string(kThemeBackground);
  return std::to_string(colour < kBright ? kBackgroundBase + colour
                                         : kBrightBackgroundBase + colour - kBright);
}

void appendParameter(std::string& sequence, const std::string& parameter) {
  // Only a sequence still ending in its opening bracket has no parameter yet, so the first goes in
  // without a semicolon.
  if (sequence.back() != '[') sequence += ';';
  sequence += parameter;
}

// Where no colour is wanted, a foreground is only bold or not; else the
// highlight may be bold besides its colour.
bool isBold(TerminalColours colours, const Palette& palette) {
  if (palette.colourless) return colours.foreground != kThemeColour;
  return palette.boldHighlight && colours.foreground == kAnsiBrightYellow;
}

void appendBoldChange(std::string& out, bool from, bool fromKnown, bool to) {
  if (!fromKnown) {
    // With the state unknown, both forms reset first, even when bold is not wanted.
    out += to ? "\x1b[0;1m" : "\x1b[m";
  } else if (from != to) {
    out += to ? "\x1b[1m" : "\x1b[22m";
  }
}

}  // namespace

TerminalColours terminalColours(std::uint16_t attributes) {
  // Attributes 0x1E split into foreground 14 and background 1, which become ANSI 11 and 4. The
  // defaults are compared before the bits are swapped, since they are console numbers.
  const auto foreground = static_cast<std::uint8_t>(attributes & kForegroundMask);
  const auto background =
      static_cast<std::uint8_t>((attributes & kBackgroundMask) >> kBackgroundShift);
  return {foreground == kConsoleDefaultForeground ? kThemeColour : ansiColour(foreground),
          background == kConsoleDefaultBackground ? kThemeColour : ansiColour(background)};
}

void appendColourChange(std::string& out, TerminalColours from, bool fromKnown, TerminalColours to,
                        const Palette& palette) {
  if (fromKnown && from == to) return;
  const bool boldFrom = isBold(from, palette);
  const bool boldTo = isBold(to, palette);
  if (palette.colourless) {
    appendBoldChange(out, boldFrom, fromKnown, boldTo);
    return;
  }
  // From a reset only the colours that are not the theme's need naming.
  std::string reset = "\x1b[";
  // With both colours the theme's, the parameter list stays empty, which terminals read as a full
  // reset.
  if (to.foreground != kThemeColour || to.background != kThemeColour) reset += '0';
  if (boldTo) appendParameter(reset, "1");
  if (to.foreground != kThemeColour)
    appendParameter(reset, foregroundParameter(to.foreground, palette));
  if (to.background != kThemeColour) appendParameter(reset, backgroundParameter(to.background));
  reset += 'm';
  // Differences mean nothing against an unknown state, so only the reset form will do.
  if (!fromKnown) {
    out += reset;
    return;
  }
  // The pairs differ here, so at least one parameter follows; an empty list would reset
  // everything.
  std::string change = "\x1b[";
  if (boldFrom != boldTo) appendParameter(change, boldTo ? "1" : "22");
  if (from.foreground != to.foreground)
    appendParameter(change, foregroundParameter(to.foreground, palette));
  if (from.background != to.background) appendParameter(change, backgroundParameter(to.background));
  change += 'm';
  // From red on theme to all theme, the reset takes 3 bytes against 5 for naming 39. From theme on
  // blue to red on blue, the change takes 5 against 10. A tie goes to the reset.
  out += change.size() < reset.size() ? change : reset;
}
