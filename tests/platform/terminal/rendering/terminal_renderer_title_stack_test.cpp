#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/terminal/rendering/rendered_terminal.h"
#include "support/occurrences.h"
#include "support/scoped_locale.h"

namespace {

constexpr std::string_view kPush = "\x1b[22;0t";
constexpr std::string_view kPop = "\x1b[23;0t";

bool endsWith(std::string_view text, std::string_view end) {
  return text.ends_with(end);
}

// The terminal's own title goes on its stack just before the first title is
// sent, once, and the restore gives it back; a later title is only set.
TEST(TitleStack, TheTerminalsTitleIsSavedBeforeTheFirstTitleAndGivenBackByTheRestore) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  terminal.renderer().setTitleStack(true);
  EXPECT_EQ(terminal.renderer().restoreSequence().find(kPop), std::string::npos)
      << "nothing saved yet, nothing to give back";

  terminal.model().setTitle(U"Tenvale Bowling!");
  EXPECT_EQ(terminal.show(), "");
  EXPECT_EQ(terminal.bytes().find(kPush), 0u);
  EXPECT_EQ(terminal.bytes().find("\x1b]2;Tenvale Bowling!"), kPush.size());
  EXPECT_EQ(terminal.emulator().title(), "Tenvale Bowling!");
  EXPECT_TRUE(endsWith(terminal.renderer().restoreSequence(), kPop));

  std::string later;
  terminal.model().setTitle(U"Another");
  EXPECT_EQ(terminal.show(), "");
  later += terminal.bytes();
  terminal.renderer().invalidate();
  EXPECT_EQ(terminal.show(), "");
  later += terminal.bytes();
  EXPECT_EQ(occurrences(later, kPush), 0) << "a repaint or a new title saves nothing more";
  EXPECT_EQ(occurrences(terminal.renderer().restoreSequence(), kPop), 1);
}

// After a stop the restore gave the terminal its title back: going on saves it
// again and sets the game's title once more, so the next restore is right too.
TEST(TitleStack, AfterTheTitleWasGivenBackItIsSavedAgainWithTheGamesTitle) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  terminal.renderer().setTitleStack(true);
  terminal.model().setTitle(U"Tenvale Bowling!");
  terminal.show();
  terminal.renderer().titleGivenBack();
  EXPECT_EQ(terminal.renderer().restoreSequence().find(kPop), std::string::npos);
  EXPECT_EQ(terminal.show(), "");
  EXPECT_EQ(terminal.bytes().find(std::string(kPush) + "\x1b]2;Tenvale Bowling!"), 0u);
  EXPECT_TRUE(endsWith(terminal.renderer().restoreSequence(), kPop));
}

// A terminal that keeps no stack is sent neither sequence.
TEST(TitleStack, WithoutAStackNothingMoreIsSent) {
  ScopedLocale locale(kUtf8Locale);
  RenderedTerminal terminal({20, 4}, {20, 4});
  terminal.model().setTitle(U"Tenvale Bowling!");
  EXPECT_EQ(terminal.show(), "");
  terminal.renderer().titleGivenBack();
  terminal.show();
  EXPECT_EQ(terminal.bytes().find("\x1b[2"), terminal.bytes().find("\x1b[2J"));
  EXPECT_EQ(terminal.bytes().find(kPush), std::string::npos);
  EXPECT_EQ(terminal.renderer().restoreSequence().find(kPop), std::string::npos);
  EXPECT_EQ(terminal.emulator().title(), "Tenvale Bowling!");
}

}  // namespace
