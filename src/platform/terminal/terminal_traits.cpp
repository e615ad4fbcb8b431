#include "platform/terminal/terminal_traits.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/terminfo_colours.h"

namespace {

// Below this a terminal has no yellow to highlight with.
constexpr int kFewestColours = 8;
constexpr int kAnsiColours = 16;

// The ANSI colours as xterm draws them by default: what COLORFGBG's numbers
// usually stand for.
constexpr RgbColour kAnsiPalette[kAnsiColours] = {
    {0x00, 0x00, 0x00}, {0xcd, 0x00, 0x00}, {0x00, 0xcd, 0x00}, {0xcd, 0xcd, 0x00},
    {0x00, 0x00, 0xee}, {0xcd, 0x00, 0xcd}, {0x00, 0xcd, 0xcd}, {0xe5, 0xe5, 0xe5},
    {0x7f, 0x7f, 0x7f}, {0xff, 0x00, 0x00}, {0x00, 0xff, 0x00}, {0xff, 0xff, 0x00},
    {0x5c, 0x5c, 0xff}, {0xff, 0x00, 0xff}, {0x00, 0xff, 0xff}, {0xff, 0xff, 0xff},
};

bool isSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// TERM is `family` itself or one of its variants (`family-256color`...).
bool isOfFamily(std::string_view term, std::string_view family) {
  return term == family ||
         (term.size() > family.size() && term.starts_with(family) && term[family.size()] == '-');
}

bool keepsTitleStack(std::string_view term, const EnvironmentLookup& variable) {
  // The VTE terminals (GNOME Terminal and others) say so, whatever TERM they give.
  if (isSet(variable("VTE_VERSION"))) return true;
  for (const std::string_view family : {"xterm", "foot", "alacritty", "tmux"}) {
    if (isOfFamily(term, family)) return true;
  }
  // tmux may call itself screen; GNU screen itself keeps no stack.
  return isOfFamily(term, "screen") && isSet(variable("TMUX"));
}

bool showsTooFewColours(const char* term, const ColourCountLookup& colourCount) {
  if (!colourCount) return false;
  const std::optional<int> colours = colourCount(term);
  return colours && *colours < kFewestColours;
}

// COLORFGBG is "foreground;background", or "foreground;default;background":
// the last field counts; "default" or anything else tells nothing.
std::optional<RgbColour> backgroundOfColorFgBg(const char* value) {
  if (!isSet(value)) return std::nullopt;
  const std::string_view text(value);
  const std::size_t separator = text.rfind(';');
  if (separator == std::string_view::npos) return std::nullopt;
  const std::string_view field = text.substr(separator + 1);
  int number = -1;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  if (number < 0 || number >= kAnsiColours) return std::nullopt;
  return kAnsiPalette[number];
}

bool takesDirectColour(const char* value) {
  if (!isSet(value)) return false;
  const std::string_view text(value);
  return text == "truecolor" || text == "24bit";
}

}  // namespace

TerminalTraits terminalTraits(const EnvironmentLookup& variable,
                              const ColourCountLookup& colourCount) {
  const char* term = variable("TERM");
  TerminalTraits traits;
  traits.plain = !isSet(term) || std::string_view(term) == "dumb";
  traits.noColour =
      isSet(variable("NO_COLOR")) || (!traits.plain && showsTooFewColours(term, colourCount));
  traits.titleStack = !traits.plain && keepsTitleStack(term, variable);
  traits.insideTmux = !traits.plain && isSet(variable("TMUX"));
  traits.directColour = takesDirectColour(variable("COLORTERM"));
  traits.background = backgroundOfColorFgBg(variable("COLORFGBG"));
  return traits;
}

TerminalTraits terminalTraitsOfEnvironment() {
  return terminalTraits([](const char* name) { return std::getenv(name); }, terminfoColourCount);
}
