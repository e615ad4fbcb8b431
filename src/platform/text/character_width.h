#pragma once

// How many of the console's cells a Unicode character takes.
enum class CharacterWidth : unsigned char {
  // Not to be shown as it is: a control, a surrogate, an unassigned code
  // point, a bidirectional formatting character, or one whose width
  // terminals dispute. It shows as the replacement, in one cell.
  Unshowable,
  // No cell of its own: a combining mark or a zero-width character, which
  // joins the character before it.
  Mark,
  Narrow,
  Wide,
};

// The same on every platform, so that text is placed and padded alike
// everywhere: the widths of the GNU C library (2.36), less what terminals
// dispute.
CharacterWidth characterWidth(char32_t character);
