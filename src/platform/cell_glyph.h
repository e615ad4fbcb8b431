#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_buffer.h"

// What one terminal cell shows: a character that is safe to send, how much of
// the row it takes, and the console attributes that colour it.
struct Glyph {
  char32_t character = U' ';
  // 1 for a narrow character, 2 for the left half of a wide one, 0 for its
  // right half, which the left half draws.
  std::uint8_t width = 1;
  std::uint16_t attributes = kDefaultAttributes;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Whether the program's locale (LC_CTYPE) encodes characters in UTF-8. In any
// other locale only ASCII reaches the terminal.
bool localeIsUtf8();

// The visible stand-in for whatever cannot be shown as it is.
char32_t replacementCharacter(bool utf8);

// True when `character` can go to the terminal as it is: printable, with a
// known width of one or two cells, not a control, not a bidirectional
// formatting character. Returns the width through `width`.
bool isShowable(char32_t character, bool utf8, int& width);

// What a terminal of `columns` x `rows` cells shows for `model`, row by row,
// drawn from the top left. Text bytes are single cells; in a UTF-8 locale the
// bytes of consecutive cells that spell a showable character show as that
// character followed by blanks for the rest of the cells its bytes take, in the
// first cell's attributes. Everything else that cannot be shown as it is (a
// control, an ill-formed sequence, a character of unclear width, a wide
// character cut by the right edge or ending in the bottom-right cell, where
// the terminal would wrap) shows as the replacement. Cells past the model are
// blank in the default attributes.
std::vector<Glyph> terminalGlyphs(const ScreenBuffer& model, Coord terminalSize, bool utf8);

// The bytes that draw a character that isShowable.
void appendCharacterBytes(std::string& out, char32_t character, bool utf8);
