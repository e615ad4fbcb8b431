#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "support/scoped_locale.h"
#include "terminal/rendered_terminal.h"

namespace {

// Found by the render fuzzer: a typed line in which a tab or the line end
// comes while a UTF-8 sequence is unfinished leaves the terminal waiting for
// the rest of it across that control. The
// next render's first printable byte then shows as U+FFFD, and all that render
// writes on that row lands one cell to the right. The terminal decodes UTF-8
// whatever the program's locale, so the C locale is caught alike.
struct CutSequence {
  const char* name;
  const char* locale;
  std::string typed;
};

void PrintTo(const CutSequence& cut, std::ostream* out) {
  *out << cut.name;
}

const CutSequence kCutSequences[] = {
    {"a digit then a lead byte", kUtf8Locale, "5\xCB\n"},
    {"an invalid byte then a lead byte", kUtf8Locale, "5\xF6\xCB\n"},
    {"a digit then a four-byte lead", kUtf8Locale, "5\xF6\n"},
    {"a lead byte then a tab", kUtf8Locale, "4\xEE\t\n"},
    {"a lead byte, a tab, another lead byte", kUtf8Locale, std::string("6\xEE\t\xED\0\n", 6)},
    {"a five-byte lead after four continuations", kUtf8Locale, "7\xF8\x80\x80\x80\n"},
    {"a lead byte at the end of the input", kUtf8Locale, std::string("\0\xCB", 2)},
    {"a lead byte at the end of the input, C locale", "C", std::string("\0\xF5", 2)},
};

class EchoEndingInsideASequence : public ::testing::TestWithParam<CutSequence> {};

// The renderer puts the terminal's decoder back in a known state after such
// an echo.
TEST_P(EchoEndingInsideASequence, NextRenderStillShowsTheModel) {
  const CutSequence& cut = GetParam();
  ScopedLocale locale(cut.locale);
  RenderedTerminal terminal({100, 50}, {100, 50});
  terminal.model().write(" Please enter the number of players (1-6): ");
  ASSERT_EQ(terminal.show(), "");
  terminal.type(cut.typed);
  terminal.model().write(" How many pins were hit on this bowl? ");
  EXPECT_EQ(terminal.show(), "");
}

INSTANTIATE_TEST_SUITE_P(FuzzFindings, EchoEndingInsideASequence,
                         ::testing::ValuesIn(kCutSequences), [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

}  // namespace
