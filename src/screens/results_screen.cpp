#include "screens/results_screen.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_operations.h"
#include "screens/scoreboard.h"
#include "screens/trophy_drawing.h"

namespace {

struct Standing {
  int bestTotal = 0;
  std::vector<std::string> winners;  // in registration order
};

// Totals are never negative, so with a best of 0 to start from every player
// ties at 0 in a game without a pin.
Standing standingOf(const std::vector<Player>& players) {
  Standing standing;
  for (const Player& player : players) {
    const int total = player.total();
    if (total > standing.bestTotal) {
      standing.winners.clear();
      standing.bestTotal = total;
    }
    if (total == standing.bestTotal) standing.winners.push_back(player.name);
  }
  return standing;
}

int teamTotalOf(const std::vector<Player>& players) {
  int total = 0;
  for (const Player& player : players) total += player.total();
  return total;
}

void printWinners(const std::vector<std::string>& winners) {
  if (winners.size() == 1) {
    printText(" The winner for this game is ");
    printText(winners.front());
    return;
  }
  printText(" The game resulted in a tie between ");
  for (std::size_t i = 0; i + 1 < winners.size(); ++i) {
    printText(winners[i]);
    if (i + 2 < winners.size()) printText(", ");
  }
  printText(" and ");
  printText(winners.back());
}

void printTrophy() {
  printText("\n\n");
  for (const std::string_view line : kTrophyDrawing) {
    printText(line);
    printText("\n");
  }
  printText("\n");
}

}  // namespace

void screens::drawResults(const GameView& game) {
  drawScoreboard(game);

  setTextColor(kYellow);
  printTrophy();
  setTextColor(kLightGrey);

  const Standing standing = standingOf(game.players);
  printWinners(standing.winners);
  printText(" with " + std::to_string(standing.bestTotal) + " points!\n");
  printText(" The team scored a total of " + std::to_string(teamTotalOf(game.players)) +
            " points.\n\n");
}
