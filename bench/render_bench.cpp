// Plays scripted games of 1 to 6 players, renders the screen at every keyboard
// read as the terminal device does, and prints what a ball costs in bytes:
// what the renderer sent, what a whole repaint would send, and the least a
// cell-by-cell update could send. `render_bench --balls` adds one line per ball.

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "least_cell_diff.h"
#include "platform/terminal_renderer.h"
#include "support/scripted_game.h"

namespace {

constexpr Coord kTerminal{84, 46};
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
  long worstSent = 0;
  double worstExcess = -1e9;  // sent - (1.25 x least + 16), per ball
  long overTarget = 0;
};

void playCount(int players, bool perBall, Totals& totals) {
  for (int game = 0; game < kGamesPerCount; ++game) {
    const ScriptedGame played = playScriptedGame(gameScript(players, 100u * players + game));
    TerminalRenderer renderer;
    renderer.setTerminalSize(kTerminal);
    // The reads after the names and before the question of another game ask for balls.
    const std::size_t firstBall = static_cast<std::size_t>(players) + 1;
    const std::size_t lastBall = played.lines.size() - 2;
    for (std::size_t i = 0; i < played.screens.size(); ++i) {
      const ScreenBuffer& screen = played.screens[i];
      std::string sent;
      renderer.render(screen, sent);
      if (i >= firstBall && i <= lastBall) {
        TerminalRenderer fresh;
        fresh.setTerminalSize(kTerminal);
        std::string full;
        fresh.render(screen, full);
        // What the terminal showed: the screen before, with the answer echoed.
        ScreenBuffer shown = played.screens[i - 1];
        shown.write(played.lines[i - 1]);
        const auto least = static_cast<long>(leastCellDiffBytes(shown, screen, kTerminal, true));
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
      if (i < played.lines.size()) renderer.applyEcho(played.lines[i]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const bool perBall = argc > 1 && std::strcmp(argv[1], "--balls") == 0;
  std::printf("Terminal %dx%d, %d scripted games per player count; bytes per ball.\n\n",
              kTerminal.column, kTerminal.row, kGamesPerCount);
  std::printf(
      "| players | balls | sent | least cell diff | full repaint | sent / least | sent / full "
      "| balls over 1.25 x least + 16 | ms at 9600 baud |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (int players = 1; players <= 6; ++players) {
    Totals totals;
    playCount(players, perBall, totals);
    const double balls = static_cast<double>(totals.balls);
    const double sent = totals.sent / balls;
    const double least = totals.least / balls;
    const double full = totals.full / balls;
    std::printf("| %d | %ld | %.1f | %.1f | %.1f | %.2f | %.1f %% | %ld | %.0f |\n", players,
                totals.balls, sent, least, full, sent / least, 100.0 * sent / full,
                totals.overTarget, 1000.0 * sent * kBitsPerByte / kBaud);
  }
  return 0;
}
