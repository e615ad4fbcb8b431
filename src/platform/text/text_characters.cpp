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
  const int continuations = utf8ContinuationsAfter(lead);
  if (continuations == 0) return 0;
  // By the number of continuations: the lead's own bits of the value, and the
  // least value a sequence so long may hold.
  constexpr unsigned char kLeadBits[] = {0, 0x1F, 0x0F, 0x07};
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const auto expected = static_cast<std::size_t>(continuations) + 1;
  char32_t value = lead & kLeadBits[continuations];
  const char32_t smallest = kSmallest[continuations];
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
  return textWidth(text, localeIsUtf8());
}

int textWidth(std::string_view text, bool utf8) {
  int columns = 0;
  while (!text.empty()) {
    const TextCharacter read = readCharacter(text, utf8);
    columns += read.width == CharacterWidth::Wide ? 2 : read.width == CharacterWidth::Mark ? 0 : 1;
    text.remove_prefix(read.length);
  }
  return columns;
}
