#pragma once

// Whether the program's locale (LC_CTYPE) encodes text in UTF-8; always on
// Windows, whose console device takes the game's text as UTF-8. In any other
// locale text is read a byte a character, and only ASCII is shown as it is.
bool localeIsUtf8();

// U+FFFD, the visible stand-in for whatever cannot be shown as it is, where
// Unicode shows.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The visible stand-in for whatever cannot be shown as it is: U+FFFD, or '?'
// where text is not UTF-8.
char32_t replacementCharacter(bool utf8);
