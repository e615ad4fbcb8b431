#include "platform/text_encoding.h"

#include <cwchar>

namespace {

constexpr char32_t kReplacementUtf8 = U'\uFFFD';
constexpr char32_t kReplacementAscii = U'?';

}  // namespace

// Asked of the C library's own decoding rather than of the locale's name,
// which has no portable spelling: only UTF-8 reads these three bytes as
// one euro sign.
bool localeIsUtf8() {
  constexpr char kEuroSign[] = "\xE2\x82\xAC";
  std::mbstate_t state{};
  wchar_t wide = 0;
  return std::mbrtowc(&wide, kEuroSign, 3, &state) == 3 && wide == 0x20AC;
}

char32_t replacementCharacter(bool utf8) {
  return utf8 ? kReplacementUtf8 : kReplacementAscii;
}

void appendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (character & 0x3F));
}
