// Plays scripted games of 1 to 6 players, renders the screen at every keyboard
// read as the terminal device does, and the answer as the line editor draws it
// before Enter, and prints what a ball costs in bytes: what the renderer sent
// for the screen after the answer, what a whole repaint would send, and the
// least a cell-by-cell update could send; and what drawing the answer cost. `render_bench [--balls]
// [COLUMNSxROWS]`: one line per ball as well, on a terminal of another size than 84 x 46.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "least_cell_diff.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/scripted_game.h"

namespace {

constexpr Coord kDefaultTerminal{84, 46};
constexpr int kGamesPerCount = 5;
constexpr double kSlackFactor = 1.25;
constexpr double kSlackBytes = 16;
constexpr double kBaud = 9600;
constexpr double kBitsPerByte = 10;

struct Totals {
  long balls = 0;
  long sent = 0;
  long full = 0;
  long least = 0;
  long typing = 0;
  long worstSent = 0;
  double worstExcess = -1e9;  // sent - (1.25 x least + 16), per ball
  long overTarget = 0;
};

// The screen as the line editor leaves it when Enter is pressed: the answer
// drawn at the question, the cursor after it.
ScreenBuffer withAnswer(const ScreenBuffer& screen, std::string_view line) {
  ScreenBuffer typed = screen;
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  typed.write(line);
  return typed;
}

void playCount(int players, Coord terminal, bool perBall, Totals& totals) {
  for (int game = 0; game < kGamesPerCount; ++game) {
    // The console keeps its size on any terminal, as on the terminal device.
    const ScriptedGame played = playScriptedGame(gameScript(players, 100u * players + game),
                                                 {84, 30}, kTerminalLargestWindow, terminal.row);
    TerminalRenderer renderer;
    renderer.setTerminalSize(terminal);
    // The reads after the names and before the question of another game ask for balls.
    const std::size_t firstBall = static_cast<std::size_t>(players) + 1;
    const std::size_t lastBall = played.lines.size() - 2;
    for (std::size_t i = 0; i < played.screens.size(); ++i) {
      const ScreenBuffer& screen = played.screens[i];
      const int top = played.viewTops[i];
      std::string sent;
      renderer.render(screen, sent, top);
      if (i >= firstBall && i <= lastBall) {
        TerminalRenderer fresh;
        fresh.setTerminalSize(terminal);
        std::string full;
        fresh.render(screen, full, top);
        // What the terminal showed: the screen before, with the answer typed.
        const ScreenBuffer shown = withAnswer(played.screens[i - 1], played.lines[i - 1]);
        const auto least = static_cast<long>(
            leastCellDiffBytes(shown, played.viewTops[i - 1], screen, top, terminal));
        const auto bytes = static_cast<long>(sent.size());
        const double excess = bytes - (kSlackFactor * least + kSlackBytes);
        ++totals.balls;
        totals.sent += bytes;
        totals.full += static_cast<long>(full.size());
        totals.least += least;
        if (excess > totals.worstExcess) {
          totals.worstExcess = excess;
          totals.worstSent = bytes;
        }
        if (excess > 0) ++totals.overTarget;
        if (perBall) {
          std::printf("%d players, game %d, read %zu: sent %ld, full %zu, least %ld\n", players,
                      game, i, bytes, full.size(), least);
        }
      }
      if (i < played.lines.size()) {
        std::string typing;
        renderer.render(withAnswer(screen, played.lines[i]), typing, top);
        if (i + 1 >= firstBall && i + 1 <= lastBall)
          totals.typing += static_cast<long>(typing.size());
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  bool perBall = false;
  Coord terminal = kDefaultTerminal;
  for (int i = 1; i < argc; ++i) {
    int columns = 0;
    int rows = 0;
    if (std::strcmp(argv[i], "--balls") == 0) {
      perBall = true;
    } else if (std::sscanf(argv[i], "%dx%d", &columns, &rows) == 2 && columns > 0 && rows > 0) {
      terminal = {static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)};
    }
  }
  std::printf(
      "Terminal %dx%d, %d scripted games per player count; bytes per ball, besides those\n"
      "that draw the answer as it is typed. The least cell diff does not scroll: where\n"
      "the model scrolls, the renderer may send less.\n\n",
      terminal.column, terminal.row, kGamesPerCount);
  std::printf(
      "| players | balls | sent | least cell diff | full repaint | sent / least | sent / full "
      "| balls over 1.25 x least + 16 | ms at 9600 baud | the answer drawn |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (int players = 1; players <= 6; ++players) {
    Totals totals;
    playCount(players, terminal, perBall, totals);
    const double balls = static_cast<double>(totals.balls);
    const double sent = totals.sent / balls;
    const double least = totals.least / balls;
    const double full = totals.full / balls;
    std::printf("| %d | %ld | %.1f | %.1f | %.1f | %.2f | %.1f %% | %ld | %.0f | %.1f |\n", players,
                totals.balls, sent, least, full, sent / least, 100.0 * sent / full,
                totals.overTarget, 1000.0 * sent * kBitsPerByte / kBaud, totals.typing / balls);
  }
  return 0;
}
