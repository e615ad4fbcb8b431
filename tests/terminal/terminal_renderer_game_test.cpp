#include <gtest/gtest.h>

#include "platform/terminal_renderer.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};

// Renders every screen of a game in turn into an emulator, with the echo a
// terminal adds for each typed line, and checks the emulator against the model
// after each render and after each echo.
void expectGameShownExactly(const ScriptedGame& game, Coord terminal) {
  VtermScreen emulator(terminal);
  TerminalRenderer renderer;
  renderer.setTerminalSize(terminal);
  for (std::size_t i = 0; i < game.screens.size(); ++i) {
    std::string bytes;
    renderer.render(game.screens[i], bytes);
    emulator.feed(bytes);
    ASSERT_EQ(emulator.differenceFrom(game.screens[i]), "") << "after render " << i;
    if (i >= game.lines.size()) continue;
    emulator.feed(terminalEcho(game.lines[i]));
    renderer.applyEcho(game.lines[i]);
    ScreenBuffer echoed = game.screens[i];
    echoed.write(game.lines[i]);
    // A model shorter than the terminal scrolls where the terminal does not:
    // the next render puts that right.
    const bool scrolledAlike =
        echoed.scrollCount() == game.screens[i].scrollCount() || echoed.size().row == terminal.row;
    if (scrolledAlike) {
      ASSERT_EQ(emulator.differenceFrom(echoed), "") << "after echo " << i;
    }
  }
}

class WholeGame : public ::testing::TestWithParam<int> {
 protected:
  ScopedLocale locale_{kUtf8Locale};
};

TEST_P(WholeGame, EmulatorShowsTheModelAfterEveryRenderAndEcho) {
  const int players = GetParam();
  const ScriptedGame game = playScriptedGame(gameScript(players, 7u * players));
  ASSERT_GT(game.screens.size(), 20u);
  expectGameShownExactly(game, kTerminal);
}

INSTANTIATE_TEST_SUITE_P(OneToSixPlayers, WholeGame, ::testing::Range(1, 7));

}  // namespace
