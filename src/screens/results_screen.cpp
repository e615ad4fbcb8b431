#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_screen.h"
#include "game/game.h"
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

void printWinners(const std::vector<std::string>& winners) {
  if (winners.size() == 1) {
    std::cout << " The winner for this game is " << winners.front();
    return;
  }
  std::cout << " The game resulted in a tie between ";
  for (std::size_t i = 0; i + 1 < winners.size(); ++i) {
    std::cout << winners[i] << (i + 2 < winners.size() ? ", " : "");
  }
  std::cout << " and " << winners.back();
}

}  // namespace

void Game::drawResults() const {
  drawScoreboard();
  const std::vector<Player> ranked = getPlayers();

  setTextColor(kYellow);
  std::cout << "\n\n";
  for (std::string_view line : kTrophyDrawing) std::cout << line << '\n';
  std::cout << '\n';
  setTextColor(kLightGrey);

  const Standing standing = standingOf(ranked);
  int teamTotal = 0;
  for (const Player& player : ranked) teamTotal += player.total();
  printWinners(standing.winners);
  std::cout << " with " << standing.bestTotal << " points!\n";
  std::cout << " The team scored a total of " << teamTotal << " points.\n\n";
}
