#include "platform/text/text_characters.h"

#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr unsigned char kFirstNonAscii = 0x80;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The code point of the well-formed UTF-8 sequence that starts `text`, and
// its length; 0 for the length when it is not one.
char32_t decodeUtf8(std::string_view text, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  length = 0;
  std::size_t expected = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    expected = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    expected = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    expected = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < expected) return 0;
  for (std::size_t i = 1; i < expected; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isUtf8Continuation(byte)) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and what lies past Unicode are ill-formed.
  if (value < smallest || value > kLastCodePoint ||
      (value >= kFirstSurrogate && value <= kLastSurrogate)) {
    return 0;
  }
  length = expected;
  return value;
}

}  // namespace

TextCharacter readCharacter(std::string_view text, bool utf8) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte >= kFirstPrintable && byte <= kLastPrintable) return {byte, CharacterWidth::Narrow, 1};
  const TextCharacter replacement{replacementCharacter(utf8), CharacterWidth::Narrow, 1};
  if (!utf8 || byte < kFirstNonAscii) return replacement;
  std::size_t length = 0;
  const char32_t character = decodeUtf8(text, length);
  if (length == 0) return replacement;
  const CharacterWidth width = characterWidth(character);
  if (width == CharacterWidth::Unshowable)
    return {replacement.character, replacement.width, length};
  return {character, width, length};
}

int textWidth(std::string_view text) {
  const bool utf8 = localeIsUtf8();
  int columns = 0;
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, utf8);
    columns += read.width == CharacterWidth::Wide ? 2 : read.width == CharacterWidth::Mark ? 0 : 1;
    text.remove_prefix(read.length);
  }
  return columns;
}
