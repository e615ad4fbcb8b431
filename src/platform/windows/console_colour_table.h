#pragma once

#include <windows.h>

#include <optional>

#include "platform/terminal/rgb_colour.h"
#include "platform/windows/console_highlight.h"

// The colours the console of `output` shows for its colour numbers, as the
// user set them; Windows 10's where the console does not tell.
ConsoleColourTable consoleColourTable(HANDLE output);
// The background the console of `output` shows its text on; none where it is
// no console.
std::optional<RgbColour> consoleBackground(HANDLE output);
