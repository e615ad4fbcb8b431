// Plays scripted games of 1 to 6 players, renders the screen at every keyboard
// read as the terminal device does, and the answer as the line editor draws it
// before Enter, into libvterm through the output's line-end translation, and
// prints what a ball costs in bytes: what the renderer sent for the screen
// after the answer, the least a cell-by-cell update could send (counted from
// the emulator's screens before and after the ball, apart from the renderer),
// what a whole repaint would send; and what drawing the answer cost.
// `render_bench [--balls] [COLUMNSxROWS]`: one line per ball as well, on a
// terminal of another size than 84 x 46.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "least_cell_diff.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/scripted_game.h"
#include "support/vterm_screen.h"

namespace {

constexpr Coord kDefaultTerminal{84, 46};
constexpr int kGamesPerCount = 5;
constexpr double kTargetRatio = 1.08;
constexpr double kBaud = 9600;
constexpr double kBitsPerByte = 10;

struct Totals {
  long balls = 0;
  long sent = 0;
  long full = 0;
  long least = 0;
  long typing = 0;
  double worstRatio = 0;
};

// The screen as the line editor leaves it when Enter is pressed: the answer
// drawn at the question, the cursor after it.
ScreenBuffer withAnswer(const ScreenBuffer& screen, std::string_view line) {
  ScreenBuffer typed = screen;
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  typed.write(line);
  return typed;
}

// As a pseudo-terminal with OPOST and ONLCR on, as one starts, passes them on.
void feedTranslated(VtermScreen& emulator, const std::string& bytes) {
  std::string translated;
  for (const char byte : bytes) {
    if (byte == '\n') translated += '\r';
    translated += byte;
  }
  emulator.feed(translated);
}

void playCount(int players, Coord terminal, bool perBall, Totals& totals) {
  for (int game = 0; game < kGamesPerCount; ++game) {
    // The console keeps its size on any terminal, as on the terminal device.
    const ScriptedGame played = playScriptedGame(gameScript(players, 100u * players + game),
                                                 {84, 30}, kTerminalLargestWindow, terminal.row);
    TerminalRenderer renderer;
    renderer.setTerminalSize(terminal);
    renderer.setLineFeedReturns(true);
    VtermScreen emulator(terminal);
    // The reads after the names and before the question of another game ask for balls.
    const std::size_t firstBall = static_cast<std::size_t>(players) + 1;
    const std::size_t lastBall = played.lines.size() - 2;
    for (std::size_t i = 0; i < played.screens.size(); ++i) {
      const ScreenBuffer& screen = played.screens[i];
      const int top = played.viewTops[i];
      const ShownScreen before = shownScreen(emulator);
      std::string sent;
      renderer.render(screen, sent, top);
      feedTranslated(emulator, sent);
      // A figure for bytes that draw something else would mean nothing.
      if (const std::string difference = emulator.differenceFrom(screen, top);
          !difference.empty()) {
        std::fprintf(stderr, "the emulator does not show screen %zu:\n%s", i, difference.c_str());
        std::exit(1);
      }
      if (i >= firstBall && i <= lastBall) {
        TerminalRenderer fresh;
        fresh.setTerminalSize(terminal);
        fresh.setLineFeedReturns(true);
        std::string full;
        fresh.render(screen, full, top);
        const auto least =
            static_cast<long>(leastCellDiffBytes(before, shownScreen(emulator), true));
        const auto bytes = static_cast<long>(sent.size());
        ++totals.balls;
        totals.sent += bytes;
        totals.full += static_cast<long>(full.size());
        totals.least += least;
        if (least > 0) totals.worstRatio = std::max(totals.worstRatio, double(bytes) / least);
        if (perBall) {
          std::printf("%d players, game %d, read %zu: sent %ld, full %zu, least %ld\n", players,
                      game, i, bytes, full.size(), least);
        }
      }
      if (i < played.lines.size()) {
        std::string typing;
        renderer.render(withAnswer(screen, played.lines[i]), typing, top);
        feedTranslated(emulator, typing);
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
      "Terminal %dx%d, output translating line feeds, %d scripted games per player count;\n"
      "bytes per ball, besides those that draw the answer as it is typed. The least\n"
      "cell diff is counted from libvterm's screens before and after each ball.\n\n",
      terminal.column, terminal.row, kGamesPerCount);
  std::printf(
      "| players | balls | sent | least cell diff | sent / least | worst ball | full repaint "
      "| sent / full | ms at 9600 baud | the answer drawn |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  Totals all;
  for (int players = 1; players <= 6; ++players) {
    Totals totals;
    playCount(players, terminal, perBall, totals);
    const double balls = static_cast<double>(totals.balls);
    const double sent = totals.sent / balls;
    const double least = totals.least / balls;
    const double full = totals.full / balls;
    std::printf("| %d | %ld | %.1f | %.1f | %.3f | %.2f | %.1f | %.1f %% | %.0f | %.1f |\n",
                players, totals.balls, sent, least, sent / least, totals.worstRatio, full,
                100.0 * sent / full, 1000.0 * sent * kBitsPerByte / kBaud, totals.typing / balls);
    all.sent += totals.sent;
    all.least += totals.least;
  }
  const double ratio = static_cast<double>(all.sent) / static_cast<double>(all.least);
  std::printf("\nAll balls: sent / least = %.3f (target %.2f: %s)\n", ratio, kTargetRatio,
              ratio <= kTargetRatio ? "within" : "over");
  return 0;
}
