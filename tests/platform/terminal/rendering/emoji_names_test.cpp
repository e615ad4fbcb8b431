#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};

// Names of emoji sequences and of what terminals join or draw by the font: a
// family joined by U+200D, a flag pair, a thumb with a skin tone, a heart made
// an emoji by U+FE0F, a tag sequence, and U+200D, U+FEFF and a private-use
// character between letters.
const std::vector<std::string> kNames{
    "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"
    "ab",
    "FR\xf0\x9f\x87\xab\xf0\x9f\x87\xb7",
    "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"
    "up",
    "\xe2\x9d\xa4\xef\xb8\x8f"
    "Lov",
    "\xf0\x9f\x8f\xb4\xf3\xa0\x81\xa7\xf3\xa0\x81\xa2\xf3\xa0\x81\xbf"
    "Sc",
    "A\xe2\x80\x8d"
    "B\xef\xbb\xbf"
    "C\xee\x80\x80"
    "D",
};

// Each screen of the game as a terminal emulator shows it: the model's cells,
// and on every player's row the board's bars at columns 0, 19 and 80.
TEST(EmojiNames, TheBoardKeepsItsColumnsInTheEmulator) {
  ScopedLocale locale(kUtf8Locale);
  const ScriptedGame game =
      playScriptedGame(gameScript(6, 5, kNames), {84, 30}, kTerminalLargestWindow, kTerminal.row);
  VtermScreen emulator(kTerminal);
  TerminalRenderer renderer;
  renderer.setTerminalSize(kTerminal);
  int boards = 0;
  for (std::size_t i = 0; i < game.screens.size(); ++i) {
    std::string bytes;
    renderer.render(game.screens[i], bytes, game.viewTops[i]);
    emulator.feed(bytes);
    ASSERT_EQ(emulator.differenceFrom(game.screens[i], game.viewTops[i]), "") << "render " << i;
    if (emulator.rowText(1).find("| Lane: 1") != 0) continue;
    ++boards;
    for (std::int16_t player = 0; player < 6; ++player) {
      const auto row = static_cast<std::int16_t>(3 * player + 3);
      for (const std::int16_t bar : {0, 19, 80}) {
        ASSERT_EQ(emulator.cell({bar, row}).character, U'|')
            << "render " << i << ", player " << player + 1 << ": " << emulator.rowText(row);
      }
    }
  }
  EXPECT_GT(boards, 100);
}

}  // namespace
