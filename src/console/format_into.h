#pragma once

#include <cstddef>

// Bounded formatting into a buffer of the caller's: needs no console, so the
// scoring's marks and the game's questions format without one.

// At most size - 1 characters and the NUL; a field width pads text to that many
// columns (see column_format.h). An empty text for a format that is not one.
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
