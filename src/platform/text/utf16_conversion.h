#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The console's cells take UTF-16 code units; the game's text is UTF-8. Both
// directions run on text that arrives in pieces, so a character cut between
// two pieces is carried over to the next.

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
