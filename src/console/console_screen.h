#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/console_types.h"

// The console operations the screens, the ball question and the registration use.

inline constexpr std::size_t kPrintBufferSize = 128;
inline constexpr int kClearedRowCount = 30;
inline constexpr int kClearedColumnCount = 80;
inline constexpr int kMinimumConsoleDimension = 10;
inline constexpr std::size_t kTitleCapacity = 1023;

void clearScreen();
// Blanks columns 0-79 of 30 rows from firstRow on; the cursor stays.
void clearRows(int firstRow);
void setConsoleSize(int width, int height);
void setTitleAndSize(int width, int height, const char* title);

// Formats into 128 bytes and writes to standard output; longer output is cut.
// A field width pads text to that many columns (see column_format.h).
[[gnu::format(printf, 1, 2)]] void printFormatted(const char* format, ...);
// Formats into the caller's array, at most size - 1 characters and the NUL.
[[gnu::format(printf, 3, 4)]] void formatIntoBuffer(char* buffer, std::size_t size,
                                                    const char* format, ...);
template <std::size_t N, typename... Values>
void formatInto(char (&buffer)[N], const char* format, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  formatIntoBuffer(buffer, N, format, values...);
#pragma GCC diagnostic pop
}

void setTextColor(std::uint16_t foreground);
void pushTextColor(std::uint16_t foreground);
void popTextColor();
void moveCursor(int column, int row);
Coord cursorPosition();
// How many columns `text` takes on the console, read in the program's locale.
int columnWidth(std::string_view text);
