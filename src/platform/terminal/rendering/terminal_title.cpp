/*
 * Builds the title sequence in one pass: the start, the characters up to the limit, each swapped
 * for the replacement where it cannot be shown, and the end.
 */
#include "platform/terminal/rendering/terminal_title.h"

#include <algorithm>
#include <string_view>

#include "platform/text/character_width.h"
#include "platform/console_types.h"
#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr std::string_view kTitleStart = "\x1b]2;";
constexpr std::string_view kTitleEnd = "\x07";

bool isShowable(char32_t character, bool utf8) {
  if (!utf8 && character > static_cast<char32_t>(kLastPrintable)) return false;
  const CharacterWidth width = characterWidth(character);
  return width == CharacterWidth::Narrow || width == CharacterWidth::Wide;
}

}  // namespace

void appendTitle(std::string& out, const std::u32string& title, bool utf8) {
  out += kTitleStart;
  // The cut comes before any replacement, and each character gives exactly one, so replacing never
  // makes the title longer than the limit.
  const std::size_t length = std::min(title.size(), kLongestTitle);
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t character = title[i];
    appendUtf8(out, isShowable(character, utf8) ? character : replacementCharacter(utf8));
  }
  out += kTitleEnd;
}
