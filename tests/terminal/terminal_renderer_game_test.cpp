#include <gtest/gtest.h>

#include "platform/posix/terminal_renderer.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};

bool isPlainText(std::string_view line) {
  for (const char byte : line) {
    if (byte != '\n' && (byte < 0x20 || byte > 0x7e)) return false;
  }
  return true;
}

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
    // A model shorter than the terminal scrolls where the terminal does not,
    // and a terminal echoes controls and multibyte characters in its own way:
    // the next render puts that right.
    const bool scrolledAlike =
        echoed.scrollCount() == game.screens[i].scrollCount() || echoed.size().row == terminal.row;
    if (scrolledAlike && isPlainText(game.lines[i])) {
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

TEST(WholeGameNames, Utf8AndHostileNamesShowAsTheModelHasThem) {
  ScopedLocale locale(kUtf8Locale);
  const std::vector<std::string> names{"Jos\xc3\xa9",
                                       "\xc5\x81ukasz",
                                       "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e",
                                       "\x1b[2J\x1b]0;pwned\x07",
                                       "\xc2\x9b"
                                       "31m\x9b"
                                       "5m",
                                       "\xe2\x80\xae"
                                       "evil\xe2\x81\xa6"};
  const ScriptedGame game = playScriptedGame(gameScript(6, 11, names));
  expectGameShownExactly(game, kTerminal);
}

}  // namespace

namespace {

std::vector<VtermCell> cellsOf(const VtermScreen& emulator) {
  std::vector<VtermCell> cells;
  const Coord size = emulator.size();
  for (std::int16_t row = 0; row < size.row; ++row) {
    for (std::int16_t column = 0; column < size.column; ++column) {
      cells.push_back(emulator.cell({column, row}));
    }
  }
  return cells;
}

// Fed one byte at a time, a render must take each cell straight from what it
// showed to what it must show: a cell that stays the same never flickers
// blank, and no cell shows a third thing on the way.
TEST(WholeGameReplay, NoCellShowsAnythingButItsOldOrNewCharacterWhileABallIsDrawn) {
  ScopedLocale locale(kUtf8Locale);
  const ScriptedGame game = playScriptedGame(gameScript(2, 3));
  VtermScreen whole(kTerminal);
  VtermScreen byByte(kTerminal);
  TerminalRenderer renderer;
  renderer.setTerminalSize(kTerminal);
  for (std::size_t i = 0; i < game.screens.size(); ++i) {
    std::string bytes;
    renderer.render(game.screens[i], bytes);
    const std::vector<VtermCell> before = cellsOf(whole);
    whole.feed(bytes);
    const std::vector<VtermCell> after = cellsOf(whole);
    for (std::size_t b = 0; b < bytes.size(); ++b) {
      byByte.feed(std::string_view(bytes).substr(b, 1));
      if (i == 0) continue;  // the first render clears the screen
      const std::vector<VtermCell> now = cellsOf(byByte);
      for (std::size_t c = 0; c < now.size(); ++c) {
        ASSERT_TRUE(now[c].character == before[c].character ||
                    now[c].character == after[c].character)
            << "render " << i << " byte " << b << " cell " << c % kTerminal.column << ","
            << c / kTerminal.column;
      }
    }
    if (i < game.lines.size()) {
      whole.feed(terminalEcho(game.lines[i]));
      byByte.feed(terminalEcho(game.lines[i]));
      renderer.applyEcho(game.lines[i]);
    }
  }
}

}  // namespace
