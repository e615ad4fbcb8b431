/*
 * Reads the colour table of a console buffer, with the default colours as fallback, and looks up
 * the current background in it.
 */
#include "platform/windows/console_colour_table.h"

#include <algorithm>

namespace {

RgbColour fromColourRef(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

ConsoleColourTable consoleColourTable(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  // Windows requires the structure's size to be set before the call, which fails otherwise.
  info.cbSize = sizeof info;
  if (!GetConsoleScreenBufferInfoEx(output, &info)) return kDefaultConsoleColours;
  ConsoleColourTable table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = fromColourRef(info.ColorTable[i]);
  // A table of one colour tells nothing (Wine's buffers made by
  // CreateConsoleScreenBuffer hold zeros).
  if (std::all_of(table.begin(), table.end(), [&](RgbColour c) { return c == table[0]; })) {
    return kDefaultConsoleColours;
  }
  return table;
}

std::optional<RgbColour> consoleBackground(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output, &info)) return std::nullopt;
  // Bits 4 to 7 of the attributes hold the background's number: 0x1F picks entry 1. The colour
  // comes from the defaults whenever the table does.
  return consoleColourTable(output)[(info.wAttributes >> 4) & 0x0F];
}
