#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "console/format_string.h"

// Bounded formatting into a buffer of the caller's: needs no console, so the
// scoring's marks and the game's questions format without one.

// Formats `values` by a format of format_string.h into `buffer`: at most
// size - 1 bytes and the NUL, a longer text cut there. Returns the length of
// what went in, NUL apart.
std::size_t formatInColumns(char* buffer, std::size_t size, std::string_view format,
                            std::span<const FormatValue> values);

// The same, with the format checked as the program compiles: at most N - 1
// characters and the NUL.
template <std::size_t N, typename... Values>
void formatInto(char (&buffer)[N], FormatString<std::type_identity_t<Values>...> format,
                Values... values) {
  formatInColumns(buffer, N, format.text(), toFormatValues(values...));
}
