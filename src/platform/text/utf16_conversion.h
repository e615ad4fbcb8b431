#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The console's cells take UTF-16 code units; the game's text is UTF-8. Both
// directions run on text that arrives in pieces, so a character cut between
// two pieces is carried over to the next.

// The last character that one UTF-16 code unit holds.
constexpr char32_t kLastBmp = 0xFFFF;
// The two halves of a character above U+FFFF, and the character they make.
constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr bool isHighSurrogate(char16_t unit) {
  return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}
constexpr bool isLowSurrogate(char16_t unit) {
  return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate;
}
constexpr char32_t joinSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - kFirstHighSurrogate) << 10) +
         (static_cast<char32_t>(low) - kFirstLowSurrogate);
}

// UTF-8 text to the code units of the console's cells, read as the console
// model reads it, so that the cells line up with the columns the text was
// measured in: what a cell cannot show as it is (a control other than the
// line end, each byte of an ill-formed sequence, a character whose width is
// unsure) becomes U+FFFD. A character above U+FFFF, which would take two code
// units, becomes U+FFFD too, and a blank after it when it is a wide one.
class Utf8ToConsoleUnits {
 public:
  void append(std::string_view text, std::u16string& out);
  // The text ends: the bytes of a sequence still cut become U+FFFD.
  void finish(std::u16string& out);

 private:
  void convert(std::string_view text, std::u16string& out);

  std::string pending_;  // the start of a sequence cut at the end of a piece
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
