/*
 * Pads text with blanks on one side; the overloads without `utf8` ask the locale and hand its
 * answer to those that take it.
 */
#include "platform/text/text_alignment.h"

#include <algorithm>
#include <cstddef>

#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"

namespace {

std::string blanksBefore(std::string_view text, int width, bool utf8) {
  // Columns count, not bytes: a two-byte letter one column wide gets 4 blanks at width 5. Without
  // the clamp, a negative difference would become a huge count.
  return std::string(static_cast<std::size_t>(std::max(0, width - textWidth(text, utf8))), ' ');
}

}  // namespace

std::string rightAligned(std::string_view text, int width) {
  return rightAligned(text, width, localeIsUtf8());
}

std::string rightAligned(std::string_view text, int width, bool utf8) {
  return blanksBefore(text, width, utf8) + std::string(text);
}

std::string leftAligned(std::string_view text, int width) {
  return leftAligned(text, width, localeIsUtf8());
}

std::string leftAligned(std::string_view text, int width, bool utf8) {
  return std::string(text) + blanksBefore(text, width, utf8);
}
