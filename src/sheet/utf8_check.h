#pragma once

#include <cstddef>
#include <string_view>

// Whether bytes are well-formed UTF-8 (no stray continuation byte, no
// overlong form, no surrogate, nothing past U+10FFFF, no sequence cut
// short), told a piece at a time: a sequence may be cut between pieces.
class Utf8Check {
 public:
  // Where in `bytes` the text stops being UTF-8, or npos.
  std::size_t firstFault(std::string_view bytes);
  // Whether the text ends where a character does.
  bool atCharacterEnd() const { return owed_ == 0; }

 private:
  int owed_ = 0;                  // continuation bytes still to come
  unsigned char lowest_ = 0x80;   // the range of the next one: the second byte's
  unsigned char highest_ = 0xBF;  // rules out overlong forms, surrogates and beyond
};
