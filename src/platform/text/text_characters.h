#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/character_width.h"

// Printable ASCII: each byte a character of one column in every encoding.
inline constexpr char kFirstPrintable = 0x20;
inline constexpr char kLastPrintable = 0x7E;

// One character of text as the console shows it.
struct TextCharacter {
  // What the cells show: the character read, or the replacement for what
  // cannot be shown as it is (then Narrow).
  char32_t character = U' ';
  CharacterWidth width = CharacterWidth::Narrow;
  // The bytes of the text it takes, at least 1.
  std::size_t length = 1;
};

// Reads the character at the start of `text` (not empty). In UTF-8 a
// well-formed sequence is one character, and each byte of an ill-formed one
// is a replacement of its own; in any other encoding each byte is one
// character, the replacement unless it is printable ASCII.
TextCharacter readCharacter(std::string_view text, bool utf8);

// How many columns `text` takes on the console, read in the program's locale:
// marks take none, wide characters two, everything else (a replacement
// included) one.
int textWidth(std::string_view text);
// The same in UTF-8 (`utf8`) or a byte a character, whatever the locale.
int textWidth(std::string_view text, bool utf8);
