#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "console/column_format.h"
#include "console/format_into.h"
#include "console/format_string.h"
#include "platform/console_types.h"

// The console operations the screens, the ball question and the registration use.

inline constexpr std::size_t kPrintBufferSize = 128;
inline constexpr int kClearedRowCount = 30;
inline constexpr int kMinimumConsoleDimension = 10;

void clearScreen();
// Blanks columns 0-79 of 30 rows from firstRow on; the cursor stays.
void clearRows(int firstRow);
void setConsoleSize(int width, int height);
void setTitleAndSize(int width, int height, const char* title);

// Writes `text` to standard output as it stands, every byte of it: the one
// way text reaches the console, so a name shows alike on every screen.
void printText(std::string_view text);
// Formats into 128 bytes and writes to standard output; longer output is cut.
// The formats are those of format_string.h.
template <typename... Values>
void printFormatted(FormatString<std::type_identity_t<Values>...> format, Values... values) {
  char buffer[kPrintBufferSize];
  printText(
      {buffer, formatInColumns(buffer, sizeof buffer, format.text(), toFormatValues(values...))});
}

void setTextColor(std::uint16_t foreground);
void pushTextColor(std::uint16_t foreground);
void popTextColor();
void moveCursor(int column, int row);
Coord cursorPosition();
// How many columns `text` takes on the console, read in the program's locale.
int columnWidth(std::string_view text);
