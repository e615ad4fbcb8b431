#include "platform/terminal/highlight_palette.h"

#include <algorithm>
#include <cmath>

namespace {

// Above this the background is light: black text reads better on it than white.
constexpr double kLightLuminance = 0.179;

// Yellows of the 256-colour palette, the brightest first but for the gold
// before pure yellow; its 6 x 6 x 6 cube has the same values on every terminal
// that has one, unlike colours 0-15, which the theme chooses.
struct CubeYellow {
  int index;
  RgbColour colour;
};
constexpr CubeYellow kCubeYellows[] = {
    {220, {0xff, 0xd7, 0x00}}, {226, {0xff, 0xff, 0x00}}, {178, {0xd7, 0xaf, 0x00}},
    {136, {0xaf, 0x87, 0x00}}, {100, {0x87, 0x87, 0x00}}, {94, {0x87, 0x5f, 0x00}},
    {58, {0x5f, 0x5f, 0x00}},
};
// A background not learned may be black or white: these keep about 4.5 : 1
// against both (4.64 and 4.52; the cube's 4.46 and 4.71).
constexpr RgbColour kEitherBackgroundAmber{0xa8, 0x68, 0x00};
constexpr int kEitherBackgroundCubeIndex = 130;
// The hue of a direct colour yellow, darkened until it reads.
constexpr RgbColour kGold{0xff, 0xd7, 0x00};
constexpr int kDarkeningSteps = 64;

double linearChannel(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(RgbColour colour) {
  return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green) +
         0.0722 * linearChannel(colour.blue);
}

RgbColour darkened(RgbColour colour, int step) {
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>(channel * step / kDarkeningSteps);
  };
  return {scale(colour.red), scale(colour.green), scale(colour.blue)};
}

std::string directColourParameters(RgbColour colour) {
  return "38;2;" + std::to_string(colour.red) + ';' + std::to_string(colour.green) + ';' +
         std::to_string(colour.blue);
}

std::string cubeParameters(int index) {
  return "38;5;" + std::to_string(index);
}

// The first yellow that reads on `background`; where none does (a grey in
// the middle, where even black and white barely read), the one that reads best.
std::string readableYellow(RgbColour background) {
  for (const CubeYellow& yellow : kCubeYellows) {
    if (contrastRatio(yellow.colour, background) >= kReadableContrast) {
      return cubeParameters(yellow.index);
    }
  }
  RgbColour best = kCubeYellows[1].colour;
  for (int step = kDarkeningSteps; step > 0; --step) {
    const RgbColour yellow = darkened(kGold, step);
    if (contrastRatio(yellow, background) >= kReadableContrast)
      return directColourParameters(yellow);
    if (contrastRatio(yellow, background) > contrastRatio(best, background)) best = yellow;
  }
  return directColourParameters(best);
}

}  // namespace

double contrastRatio(RgbColour first, RgbColour second) {
  const double a = luminance(first);
  const double b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLightBackground(RgbColour background) {
  return luminance(background) > kLightLuminance;
}

Palette paletteFor(std::optional<RgbColour> background, bool directColour) {
  Palette palette;
  palette.boldHighlight = true;
  if (!background) {
    palette.brightYellow = directColour ? directColourParameters(kEitherBackgroundAmber)
                                        : cubeParameters(kEitherBackgroundCubeIndex);
    return palette;
  }
  palette.brightYellow = readableYellow(*background);
  return palette;
}
