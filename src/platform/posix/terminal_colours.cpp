/*
 * Turns console attributes into terminal colour sequences. terminalColours splits an attribute
 * into a foreground and a background in ANSI order, and appendColourChange writes the shortest
 * sequence it can build from one such pair to the next. The console's default colours become the
 * terminal's own theme colours.
 */
#include "platform/posix/terminal_colours.h"

#include "platform/console_types.h"

namespace {

constexpr std::uint8_t kConsoleDefaultForeground = kLightGrey;
constexpr std::uint8_t kConsoleDefaultBackground = 0;
constexpr std::uint8_t kBright = 0x08;
constexpr int kBackgroundShift = 4;

// Swaps the console's blue and red bits into ANSI order.
std::uint8_t ansiColour(std::uint8_t console) {
  // Bright and green keep their places: console 12, bright red, becomes 9, which
  // foregroundParameter turns into 90 + 9 - 8 = 91.
  return static_cast<std::uint8_t>((console & (kBright | kForegroundGreen)) |
                                   ((console & kForegroundBlue) << 2) |
                                   ((console & kForegroundRed) >> 2));
}

constexpr int kForegroundBase = 30;
constexpr int kBrightForegroundBase = 90;
constexpr int kThemeForeground = 39;
constexpr int kBackgroundBase = 40;
constexpr int kBrightBackgroundBase = 100;
constexpr int kThemeBackground = 49;

int foregroundParameter(std::uint8_t colour) {
  if (colour == kThemeColour) return kThemeForeground;
  return colour < kBright ? kForegroundBase + colour : kBrightForegroundBase + colour - kBright;
}

int backgroundParameter(std::uint8_t colour) {
  if (colour == kThemeColour) return kThemeBackground;
  return colour < kBright ? kBackgroundBase + colour : kBrightBackgroundBase + colour - kBright;
}

void appendParameter(std::string& sequence, int parameter) {
  // The sequence must already hold its opening "[", which tells the first parameter from later
  // ones.
  if (sequence.back() != '[') sequence += ';';
  sequence += std::to_string(parameter);
}

}  // namespace

TerminalColours terminalColours(std::uint16_t attributes) {
  const auto foreground = static_cast<std::uint8_t>(attributes & kForegroundMask);
  const auto background =
      static_cast<std::uint8_t>((attributes & kBackgroundMask) >> kBackgroundShift);
  // Each half is judged alone: 0x70, black on light grey, has neither default and gives parameters
  // 30 and 47.
  return {foreground == kConsoleDefaultForeground ? kThemeColour : ansiColour(foreground),
          background == kConsoleDefaultBackground ? kThemeColour : ansiColour(background)};
}

void appendColourChange(std::string& out, TerminalColours from, bool fromKnown,
                        TerminalColours to) {
  if (fromKnown && from == to) return;
  // From a reset only the colours that are not the theme's need naming.
  std::string reset = "\x1b[";
  // With both colours the theme's, the parameters stay empty, and a bare "m" resets just as 0
  // does.
  if (to.foreground != kThemeColour || to.background != kThemeColour) reset += '0';
  if (to.foreground != kThemeColour) appendParameter(reset, foregroundParameter(to.foreground));
  if (to.background != kThemeColour) appendParameter(reset, backgroundParameter(to.background));
  reset += 'm';
  // With the current colours unknown, only a reset is sure to clear what is set.
  if (!fromKnown) {
    out += reset;
    return;
  }
  std::string change = "\x1b[";
  if (from.foreground != to.foreground) appendParameter(change, foregroundParameter(to.foreground));
  if (from.background != to.background) appendParameter(change, backgroundParameter(to.background));
  change += 'm';
  // From theme colours to red text, naming the change takes 5 bytes against 7 for a reset; from
  // two set colours back to the theme, the reset takes 3 against 8. A tie goes to the reset.
  out += change.size() < reset.size() ? change : reset;
}
