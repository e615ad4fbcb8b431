#pragma once

#include <cstddef>
#include <type_traits>

#include "console/column_format.h"
#include "console/format_string.h"

// Bounded formatting into a buffer of the caller's: needs no console, so the
// scoring's marks and the game's questions format without one. At most N - 1
// characters and the NUL; a longer text is cut.
template <std::size_t N, typename... Values>
void formatInto(char (&buffer)[N], FormatString<std::type_identity_t<Values>...> format,
                Values... values) {
  formatInColumns(buffer, N, format.text(), toFormatValues(values...));
}
