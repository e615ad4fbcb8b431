/*
 * Runs text through two converters that keep state between calls: Utf8ToConsoleUnits turns UTF-8
 * into the UTF-16 units written to a console, and Utf16ToUtf8 turns units back into UTF-8. Each
 * case gives its input in pieces, appends them in order to one output and then calls finish, which
 * settles a sequence still waiting for its rest. Cuts inside a character must not change the
 * result, and ill-formed input comes out as U+FFFD.
 */
#include "platform/text/utf16_conversion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

struct ToConsoleCase {
  const char* what;
  std::vector<std::string> pieces;
  std::u16string units;  // after the last piece and the end
};

// Ill-formed UTF-8 gives one U+FFFD a byte, so the four bytes F4 90 80 80 give four. A character
// above U+FFFF becomes one U+FFFD, followed by a space if it is two columns wide, which keeps the
// text after it in its column. Among the controls the line feed passes, while tab and carriage
// return are replaced.
const ToConsoleCase kToConsoleCases[] = {
    {"ascii and the line end", {"Ann\n 300"}, u"Ann\n 300"},
    {"latin", {"Zo\xC3\xAB \xC3\x85sa"}, u"Zo\u00EB \u00C5sa"},
    {"cut in two", {"Zo\xC3", "\xAB"}, u"Zo\u00EB"},
    {"cut in three", {"\xE2", "\x82", "\xAC!"}, u"\u20AC!"},
    {"cut above U+FFFF", {"a\xF0", "\x9F\x8E", "\xB3z"}, u"a\uFFFD z"},
    {"a lead without its end", {"a\xC3", "z"}, u"a\uFFFDz"},
    {"cut at the end of the text", {"a\xE2\x82"}, u"a\uFFFD\uFFFD"},
    {"stray continuations", {"\x80\xBF"}, u"\uFFFD\uFFFD"},
    {"overlong", {"\xC0\xAF\xE0\x80\xAF"}, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"surrogate", {"\xED\xA0\x80"}, u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", {"\xF4\x90\x80\x80"}, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"each byte of an ill-formed sequence", {"\xE2\x82z"}, u"\uFFFD\uFFFDz"},
    {"a cut that the next piece breaks", {"\xE2\x82", "z"}, u"\uFFFD\uFFFDz"},
    {"wide above U+FFFF keeps its two columns", {"a\xF0\x9F\x8E\xB3z"}, u"a\uFFFD z"},
    {"narrow above U+FFFF", {"a\xF0\x9D\x90\x80z"}, u"a\uFFFDz"},
    {"wide and marks as they are",
     {"\xE4\xB8\xAD"
      "e\xCC\x81"},
     u"\u4E2De\u0301"},
    {"a bidirectional control", {"a\xE2\x80\xAEz"}, u"a\uFFFDz"},
    {"controls", {"\x1B[2J\t\r\x7F\xC2\x9B"}, u"\uFFFD[2J\uFFFD\uFFFD\uFFFD\uFFFD"},
};

class ToConsoleUnits : public testing::TestWithParam<ToConsoleCase> {};

TEST_P(ToConsoleUnits, OneUnitForEachCellOfText) {
  Utf8ToConsoleUnits encoder;
  std::u16string units;
  for (const std::string& piece : GetParam().pieces) encoder.append(piece, units);
  // Without this call the bytes E2 82 at the end of a text would still be held back and its two
  // replacements missing.
  encoder.finish(units);
  EXPECT_EQ(units, GetParam().units);
}

// Test names may hold letters, digits and underscores alone, so "above U+10FFFF" becomes
// "above_U_10FFFF". Two descriptions that differ just in punctuation would end up with the same
// name, which the test library refuses.
std::string caseName(const char* what) {
  std::string name = what;
  for (char& c : name) {
    // The cast matters for bytes above 0x7F: isalnum is undefined for negative values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ToConsoleUnits, testing::ValuesIn(kToConsoleCases),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(ToConsoleUnits, ACutSequenceWaitsForTheNextPiece) {
  Utf8ToConsoleUnits encoder;
  std::u16string units;
  encoder.append("Zo\xC3", units);
  // C3 announces a second byte, so it is held back; with AB it makes U+00EB in the next call.
  EXPECT_EQ(units, u"Zo");
  encoder.append("\xAB", units);
  EXPECT_EQ(units, u"Zo\u00EB");
}

struct ToUtf8Case {
  const char* what;
  std::vector<std::u16string> pieces;
  std::string bytes;
};

const ToUtf8Case kToUtf8Cases[] = {
    {"ascii with the console's line end", {u"Ann\r\n"}, "Ann\r\n"},
    {"latin", {u"Zo\u00EB"}, "Zo\xC3\xAB"},
    {"a pair", {u"\U0001F3B3"}, "\xF0\x9F\x8E\xB3"},
    {"a pair cut in two", {u"a\xD83C", u"\xDFB3z"}, "a\xF0\x9F\x8E\xB3z"},
    {"a lone high half", {u"a\xD83Cz"}, "a\xEF\xBF\xBDz"},
    {"a lone low half", {u"a\xDFB3z"}, "a\xEF\xBF\xBDz"},
    {"a high half at the end", {u"a\xD83C"}, "a\xEF\xBF\xBD"},
    {"ctrl-z and nul", {std::u16string(u"\x1A\0b", 3)}, std::string("\x1A\0b", 3)},
};

class ToUtf8 : public testing::TestWithParam<ToUtf8Case> {};

TEST_P(ToUtf8, EveryUnitAsItsCharacter) {
  Utf16ToUtf8 decoder;
  std::string bytes;
  for (const std::u16string& piece : GetParam().pieces) decoder.append(piece, bytes);
  // A high half may still get its partner until this call, which turns it into U+FFFD.
  decoder.finish(bytes);
  EXPECT_EQ(bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToUtf8, testing::ValuesIn(kToUtf8Cases),
                         [](const auto& info) { return caseName(info.param.what); });

}  // namespace
