#pragma once

#include <cstdarg>
#include <cstddef>

// vsnprintf, except that the field width of a text ("%16s", "%-*s") pads it
// to that many columns of the console rather than bytes, so that text in any
// script lines up. At most size - 1 bytes and the NUL go into `buffer`; the
// result is the length the whole text has, or negative for a format that is
// not one. "%n" writes nothing.
int formatInColumns(char* buffer, std::size_t size, const char* format, std::va_list values);
