#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The console's cells take UTF-16 code units; the game's text is UTF-8. Both
// directions run on text that arrives in pieces, so a character cut between
// two pieces is carried over to the next.

// UTF-8 text to the code units that stand each in one console cell. What a
// cell cannot show as it is (an ill-formed sequence, a control other than the
// line end, a character above U+FFFF, which would take two code units) becomes
// U+FFFD, one for each maximal ill-formed part, so that the grid keeps the
// count of characters the game wrote.
class Utf8ToConsoleUnits {
 public:
  void append(std::string_view text, std::u16string& out);
  // The text ends: a sequence still cut becomes U+FFFD.
  void finish(std::u16string& out);

 private:
  std::array<unsigned char, 4> pending_{};
  std::size_t pendingCount_ = 0;
  std::size_t expected_ = 0;  // bytes the pending sequence needs in all
};

// UTF-16 read from the console to UTF-8. A lone surrogate becomes U+FFFD; a
// high surrogate at the end of a piece waits for its low half.
class Utf16ToUtf8 {
 public:
  void append(std::u16string_view units, std::string& out);
  // The input ends: a high surrogate still waiting becomes U+FFFD.
  void finish(std::string& out);

 private:
  char16_t highSurrogate_ = 0;
};

// One Unicode scalar value as UTF-8.
void appendUtf8(std::string& out, char32_t character);
