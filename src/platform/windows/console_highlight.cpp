#include "platform/windows/console_highlight.h"

#include "platform/console_types.h"
#include "platform/terminal/highlight_palette.h"

namespace {

constexpr std::uint16_t kBrightYellow = 0x0E;
constexpr std::uint16_t kDarkYellow = 0x06;
constexpr std::uint16_t kIntensity = 0x08;
// The console draws a line under the cell (Windows 10 and later).
constexpr std::uint16_t kUnderscore = 0x8000;
constexpr std::uint16_t kDisplayFlags = 0xFF00;

int foregroundOf(std::uint16_t attributes) {
  return attributes & kForegroundMask;
}
int backgroundOf(std::uint16_t attributes) {
  return (attributes & kBackgroundMask) >> 4;
}

// Of the yellows that are neither the background nor the text, the first that
// reads on the background; else the one that reads best; the text's own
// colour only where nothing else is left.
std::uint16_t highlightFor(std::uint16_t own, const ConsoleColourTable& colours) {
  const RgbColour background = colours[static_cast<std::size_t>(backgroundOf(own))];
  std::uint16_t best = kBrightYellow;
  double bestContrast = -1;
  for (const bool avoidText : {true, false}) {
    for (const std::uint16_t yellow : {kBrightYellow, kDarkYellow}) {
      if (yellow == backgroundOf(own) || (avoidText && yellow == foregroundOf(own))) continue;
      const double contrast = contrastRatio(colours[yellow], background);
      if (contrast >= kReadableContrast) return yellow;
      if (contrast > bestContrast) {
        best = yellow;
        bestContrast = contrast;
      }
    }
    if (bestContrast >= 0) return best;
  }
  return best;
}

}  // namespace

// Windows 10's console colours (its "Campbell" scheme), by colour number.
const ConsoleColourTable kDefaultConsoleColours = {{
    {12, 12, 12},
    {0, 55, 218},
    {19, 161, 14},
    {58, 150, 221},
    {197, 15, 31},
    {136, 23, 152},
    {193, 156, 0},
    {204, 204, 204},
    {118, 118, 118},
    {59, 120, 255},
    {22, 198, 12},
    {97, 214, 214},
    {231, 72, 86},
    {180, 0, 158},
    {249, 241, 165},
    {242, 242, 242},
}};

ConsoleHighlight::ConsoleHighlight(std::uint16_t own, const ConsoleColourTable& colours,
                                   bool noColour)
    : own_(own & (kForegroundMask | kBackgroundMask)), noColour_(noColour) {
  if (!noColour_) {
    highlight_ = highlightFor(own_, colours);
    return;
  }
  const int text = foregroundOf(own_);
  const bool darkBackground =
      !isLightBackground(colours[static_cast<std::size_t>(backgroundOf(own_))]);
  const bool brightens = darkBackground && (text & kIntensity) == 0;
  highlight_ = brightens ? static_cast<std::uint16_t>(own_ | kIntensity)
                         : static_cast<std::uint16_t>(own_ | kUnderscore);
}

std::uint16_t ConsoleHighlight::shown(std::uint16_t attributes) const {
  const auto flags = static_cast<std::uint16_t>(attributes & kDisplayFlags);
  if (noColour_) {
    // The highlight as shown comes back when the console layer restores it.
    const bool highlighted = foregroundOf(attributes) == kBrightYellow ||
                             ((highlight_ & kDisplayFlags) == 0 && attributes == highlight_);
    // Every text in the console's own colours.
    const std::uint16_t colours = highlighted ? highlight_ : own_;
    return static_cast<std::uint16_t>(colours | flags);
  }
  // Light grey is the console layer's plain text, which a terminal draws in
  // its own text colour: so here (on white it would hardly show).
  if (foregroundOf(attributes) == kLightGrey) {
    return static_cast<std::uint16_t>((attributes & ~kForegroundMask) | foregroundOf(own_));
  }
  if (foregroundOf(attributes) != kBrightYellow) return attributes;
  return static_cast<std::uint16_t>((attributes & ~kForegroundMask) | highlight_);
}
