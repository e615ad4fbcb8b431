#include <gtest/gtest.h>

#include "platform/terminal/cursor_following_device.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/scoped_locale.h"
#include "support/scripted_game.h"
#include "support/test_case_name.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kTerminal{84, 46};

// Whether `bytes` hold a window manipulation (CSI ... t), which could ask the
// terminal to resize itself.
bool resizesTheWindow(std::string_view bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    const std::size_t end = bytes.find_first_not_of("0123456789;?", at + 2);
    if (end != std::string_view::npos && bytes[end] == 't') return true;
  }
  return false;
}

// Renders every screen of a game in turn into an emulator, each with the
// answer typed at the one before it, and checks the emulator against the
// model after each render.
void expectGameShownExactly(const ScriptedGame& game, Coord terminal) {
  VtermScreen emulator(terminal);
  TerminalRenderer renderer;
  renderer.setTerminalSize(terminal);
  for (std::size_t i = 0; i < game.screens.size(); ++i) {
    std::string bytes;
    const int top = game.viewTops[i];
    renderer.render(game.screens[i], bytes, top);
    ASSERT_FALSE(resizesTheWindow(bytes)) << "render " << i;
    emulator.feed(bytes);
    ASSERT_EQ(emulator.differenceFrom(game.screens[i], top), "") << "after render " << i;
  }
}

class WholeGame : public ::testing::TestWithParam<int> {
 protected:
  ScopedLocale locale_{kUtf8Locale};
};

TEST_P(WholeGame, EmulatorShowsTheModelAfterEveryRender) {
  const int players = GetParam();
  const ScriptedGame game = playScriptedGame(gameScript(players, 7u * players), {84, 30},
                                             kTerminalLargestWindow, kTerminal.row);
  ASSERT_GT(game.screens.size(), 20u);
  expectGameShownExactly(game, kTerminal);
}

INSTANTIATE_TEST_SUITE_P(OneToSixPlayers, WholeGame, ::testing::Range(1, 7),
                         [](const auto& info) { return playerCountName(info.param); });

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
  const ScriptedGame game =
      playScriptedGame(gameScript(6, 11, names), {84, 30}, kTerminalLargestWindow, kTerminal.row);
  expectGameShownExactly(game, kTerminal);
}

// Names in several scripts, with combining marks and emoji, on terminals as
// large as the console, larger, and smaller in both directions: the console
// keeps its size, and the terminal shows exactly its view of it.
struct SizeAndPlayers {
  Coord terminal;
  int players;
};

class WholeGameInScripts : public ::testing::TestWithParam<SizeAndPlayers> {
 protected:
  ScopedLocale locale_{kUtf8Locale};
};

TEST_P(WholeGameInScripts, EmulatorShowsTheViewOfTheModelAfterEveryRender) {
  const std::vector<std::string> names{
      "Jos\xc3\xa9",  // é precomposed
      "Rene\xcc\x81"
      "e",  // é as e and a combining acute
      "\xce\x91\xce\xbb\xce\xad\xce\xbe\xce\xb1\xce\xbd\xce\xb4\xcf\x81\xce\xbf\xcf\x82",  // Greek
      "\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9",  // Cyrillic
      "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e",          // CJK, wide
      "Bowler\xf0\x9f\x8e\xb3"};                                   // an emoji, wide
  const auto [terminal, players] = GetParam();
  const ScriptedGame game = playScriptedGame(gameScript(players, 13u * players, names), {84, 30},
                                             kTerminalLargestWindow, terminal.row);
  expectGameShownExactly(game, terminal);
  EXPECT_EQ(game.screens.back().size(), (Coord{84, static_cast<std::int16_t>(3 * players + 28)}));
}

std::vector<SizeAndPlayers> sizesAndPlayers() {
  std::vector<SizeAndPlayers> cases;
  for (const Coord terminal : {Coord{80, 24}, Coord{84, 46}, Coord{100, 50}, Coord{40, 12}}) {
    for (int players = 1; players <= 6; ++players) cases.push_back({terminal, players});
  }
  return cases;
}

void PrintTo(const SizeAndPlayers& value, std::ostream* out) {
  *out << value.terminal.column << "x" << value.terminal.row << ", " << value.players << " players";
}

INSTANTIATE_TEST_SUITE_P(FourSizes, WholeGameInScripts, ::testing::ValuesIn(sizesAndPlayers()),
                         [](const auto& info) {
                           return terminalSizeName(info.param.terminal.column,
                                                   info.param.terminal.row) +
                                  playerCountName(info.param.players);
                         });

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
  const ScriptedGame game =
      playScriptedGame(gameScript(2, 3), {84, 30}, kTerminalLargestWindow, kTerminal.row);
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
  }
}

}  // namespace
