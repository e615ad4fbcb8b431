/*
 * Formats variadic values into a caller's buffer; size 0 returns early, having no room even for
 * the NUL.
 */
#include "console/format_into.h"

#include <cstdarg>

#include "console/column_format.h"

void formatIntoBuffer(char* buffer, std::size_t size, const char* format, ...) {
  if (size == 0) return;
  va_list values;
  va_start(values, format);
  if (formatInColumns(buffer, size, format, values) < 0) buffer[0] = '\0';
  va_end(values);
}
