#include "platform/text/text_encoding.h"

#include <cwchar>

namespace {

constexpr char32_t kReplacementAscii = U'?';

}  // namespace

bool localeIsUtf8() {
#ifdef _WIN32
  // The Windows console device turns the game's text from UTF-8 into the
  // console's UTF-16, whatever the C runtime's locale.
  return true;
#else
  // Asked of the C library's own decoding rather than of the locale's name,
  // which has no portable spelling: only UTF-8 reads these three bytes as
  // one euro sign.
  constexpr char kEuroSign[] = "\xE2\x82\xAC";
  std::mbstate_t state{};
  wchar_t wide = 0;
  return std::mbrtowc(&wide, kEuroSign, 3, &state) == 3 && wide == 0x20AC;
#endif
}

char32_t replacementCharacter(bool utf8) {
  return utf8 ? kReplacementCharacter : kReplacementAscii;
}
