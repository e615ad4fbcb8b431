#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "support/random_draw.h"
#include "support/scoped_locale.h"
#include "terminal/rendered_terminal.h"

namespace {

// Found by the render fuzzer: a typed line in which a tab, the line end or
// plain ASCII comes while a UTF-8 sequence is unfinished leaves the terminal
// waiting for the rest of it. The next render's first printable byte then
// shows as U+FFFD, and all that render writes on that row lands one cell to
// the right. libvterm keeps two decoders, one for text that starts with a byte
// above 0x7F and one for the rest, so which one is left waiting depends on how
// the echo's bytes arrive; the next screen is drawn with both kinds of text.
// The terminal decodes UTF-8 whatever the program's locale, so the C locale is
// caught alike.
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
    {"a lead byte alone at the end of the input", kUtf8Locale, "\xCD"},
    {"a lead byte before a letter", kUtf8Locale, "\xCDx\n"},
    {"a whole character, a stray byte, a tab, a lead byte", kUtf8Locale,
     "6\xF1\xBE\x91\x91\x9E\tB\xCE\n"},
};

class EchoEndingInsideASequence : public ::testing::TestWithParam<CutSequence> {
 public:
  // The screen after the echo: ASCII, and rows that start with a character
  // above 0x7F, which a UTF-8 name in the scoreboard makes.
  static void drawNextScreen(ScreenBuffer& model) {
    model.write(" How many pins were hit on this bowl? \n");
    model.write("\xC3\xA9 is \xC3\xA9\n\xC2\xA7 then ASCII\n");
  }
};

// The renderer puts the terminal's decoders back in a known state after such
// an echo, whether the terminal reads the echo at once or a key at a time.
TEST_P(EchoEndingInsideASequence, NextRenderStillShowsTheModel) {
  const CutSequence& cut = GetParam();
  ScopedLocale locale(cut.locale);
  for (const bool keyByKey : {false, true}) {
    SCOPED_TRACE(keyByKey ? "key by key" : "at once");
    RenderedTerminal terminal({100, 50}, {100, 50});
    terminal.model().write(" Please enter the number of players (1-6): ");
    ASSERT_EQ(terminal.show(), "");
    if (keyByKey) {
      terminal.model().write(cut.typed);
      for (const char key : cut.typed) terminal.emulator().feed(terminalEcho({&key, 1}));
      terminal.renderer().applyEcho(cut.typed);
    } else {
      terminal.type(cut.typed);
    }
    drawNextScreen(terminal.model());
    EXPECT_EQ(terminal.show(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(FuzzFindings, EchoEndingInsideASequence,
                         ::testing::ValuesIn(kCutSequences), [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

// Typed lines of broken and whole UTF-8 (letters, tabs, stray continuation
// bytes, lead bytes of every length), echoed in reads of one to three bytes as
// a terminal may get them: after each, the next screen still shows as it must.
TEST(EchoOfBrokenUtf8, NextRenderShowsTheModelWhateverTheReads) {
  ScopedLocale locale(kUtf8Locale);
  for (unsigned seed = 1; seed <= 400; ++seed) {
    Draw draw(seed);
    RenderedTerminal terminal({40, 12}, {40, 12});
    std::string typed;
    for (int line = 0; line < 4; ++line) {
      terminal.model().setCursor({1, 0});
      terminal.model().write(" Name? ");
      ASSERT_EQ(terminal.show(), "") << "seed " << seed << " after " << readable(typed);
      typed.clear();
      for (int i = 1 + draw.below(8); i > 0; --i) {
        const unsigned char bytes[] = {'a',  'Z',  '\t', 0x80, 0xA9, 0xBF,
                                       0xC3, 0xCE, 0xE2, 0xF0, 0xF8};
        typed += static_cast<char>(draw.pick(bytes));
      }
      if (draw.below(4) != 0) typed += '\n';
      terminal.model().write(typed);
      const std::string echo = terminalEcho(typed);
      for (std::size_t at = 0; at < echo.size();) {
        const std::size_t read = std::min<std::size_t>(1 + draw.below(3), echo.size() - at);
        terminal.emulator().feed(echo.substr(at, read));
        at += read;
      }
      terminal.renderer().applyEcho(typed);
      terminal.model().setCursor({0, 2});
      EchoEndingInsideASequence::drawNextScreen(terminal.model());
      ASSERT_EQ(terminal.show(), "") << "seed " << seed << " after " << readable(typed);
    }
  }
}

}  // namespace
