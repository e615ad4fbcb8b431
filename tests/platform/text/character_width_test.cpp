/*
 * Checks how many columns characters and strings take, from two tables. The first asks
 * characterWidth for the class of one code point at a time; the second asks textWidth for the
 * columns of whole UTF-8 strings built from such code points. The tables depend on each other: a
 * joiner or selector classed as Unshowable in the first is one replacement column in the sums of
 * the second, so changing a class can move totals in both.
 */
#include "platform/text/character_width.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text_characters.h"
#include "support/scoped_locale.h"

namespace {

struct WidthCase {
  const char* what;
  char32_t character;
  CharacterWidth width;
};

// What terminals join into sequences or draw by the font is replaced; the
// characters around it keep their widths.
const WidthCase kWidthCases[] = {
    {"zero-width space", 0x200B, CharacterWidth::Unshowable},
    {"zero-width non-joiner", 0x200C, CharacterWidth::Unshowable},
    {"zero-width joiner", 0x200D, CharacterWidth::Unshowable},
    {"word joiner", 0x2060, CharacterWidth::Unshowable},
    {"invisible separator", 0x2063, CharacterWidth::Unshowable},
    {"byte-order mark", 0xFEFF, CharacterWidth::Unshowable},
    {"text variation selector", 0xFE0E, CharacterWidth::Unshowable},
    {"emoji variation selector", 0xFE0F, CharacterWidth::Unshowable},
    {"first variation selector", 0xFE00, CharacterWidth::Unshowable},
    {"supplementary variation selector", 0xE0100, CharacterWidth::Unshowable},
    {"last supplementary variation selector", 0xE01EF, CharacterWidth::Unshowable},
    {"Mongolian free variation selector", 0x180B, CharacterWidth::Unshowable},
    {"regional indicator A", 0x1F1E6, CharacterWidth::Unshowable},
    {"regional indicator Z", 0x1F1FF, CharacterWidth::Unshowable},
    {"lightest skin tone", 0x1F3FB, CharacterWidth::Unshowable},
    {"darkest skin tone", 0x1F3FF, CharacterWidth::Unshowable},
    {"tag letter", 0xE0067, CharacterWidth::Unshowable},
    {"cancel tag", 0xE007F, CharacterWidth::Unshowable},
    {"language tag", 0xE0001, CharacterWidth::Unshowable},
    {"private use", 0xE000, CharacterWidth::Unshowable},
    {"last private use of the BMP", 0xF8FF, CharacterWidth::Unshowable},
    {"private use plane 15", 0xF0000, CharacterWidth::Unshowable},
    {"private use plane 16", 0x10FFFD, CharacterWidth::Unshowable},
    {"interlinear annotation", 0xFFF9, CharacterWidth::Unshowable},
    {"man", 0x1F468, CharacterWidth::Wide},
    {"waving flag", 0x1F3F3, CharacterWidth::Narrow},
    {"thumbs up", 0x1F44D, CharacterWidth::Wide},
    {"combining acute", 0x301, CharacterWidth::Mark},
    {"combining keycap", 0x20E3, CharacterWidth::Mark},
    {"CJK", 0x7530, CharacterWidth::Wide},
    {"object replacement", 0xFFFC, CharacterWidth::Narrow},
    {"the character before private use", 0xDFFF, CharacterWidth::Unshowable},
    {"the character after private use", 0xF900, CharacterWidth::Wide},
};

// Private use is tested at both ends of its BMP range, so a bound moved by one shows here: 0xE000
// and 0xF8FF are Unshowable, while 0xF900 just after is Wide. 0xDFFF just before is Unshowable as
// well, but because it is a surrogate.
TEST(CharacterWidth, WhatTerminalsDrawInSequencesIsReplaced) {
  for (const WidthCase& test : kWidthCases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(characterWidth(test.character), test.width);
  }
}

struct SequenceCase {
  const char* what;
  std::string text;
  // The heart differs: U+2764 counts one column, and the selector after it one more, which gives
  // 2.
  int width;  // each replacement one column, each emoji two
};

// The family is 2 + 1 + 2 + 1 + 2 = 8: three people and two joiners. The keycap is 1 for the
// digit, 1 for the replaced selector and 0 for the combining mark. The last text is split before
// "b" because a hex escape takes in each hex digit that follows it.
const SequenceCase kSequences[] = {
    {"a family joined by U+200D",
     "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", 8},
    {"a flag pair", "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7", 2},
    {"a thumb with a skin tone", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 3},
    {"a heart made an emoji", "\xe2\x9d\xa4\xef\xb8\x8f", 2},
    {"a keycap", "1\xef\xb8\x8f\xe2\x83\xa3", 2},
    {"a tag sequence", "\xf0\x9f\x8f\xb4\xf3\xa0\x81\xa7\xf3\xa0\x81\xa2\xf3\xa0\x81\xbf", 5},
    {"a byte-order mark inside a name",
     "A\xef\xbb\xbf"
     "b",
     3},
};

TEST(CharacterWidth, EmojiSequencesAreCountedAsTheirPiecesAndReplacements) {
  // Stays in scope for the whole loop, so each textWidth call is made under the UTF-8 locale.
  ScopedLocale locale(kUtf8Locale);
  for (const SequenceCase& test : kSequences) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(textWidth(test.text), test.width);
  }
}

}  // namespace
