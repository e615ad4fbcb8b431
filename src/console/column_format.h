#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "console/format_string.h"

// Formats `values` by a format of format_string.h into `buffer`: at most
// size - 1 bytes and the NUL, a longer text cut there. Returns the length of
// what went in, NUL apart.
std::size_t formatInColumns(char* buffer, std::size_t size, std::string_view format,
                            std::span<const FormatValue> values);
