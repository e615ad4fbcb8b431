#include <iostream>
#include <string_view>
#include <vector>

#include "console/console_screen.h"
#include "game/game.h"
#include "screens/pins_drawing.h"

namespace {
// The drawing, the blank row below it, the blank row after the player list and
// the question: enough for the results screen with its closing question too.
constexpr int kFixedRows = 28;
constexpr int kRowsPerPlayer = 3;
}  // namespace

void Game::drawTitleScreen() const {
  const std::vector<Player> listed = getPlayers();
  // Sized first, so that the clear blanks the buffer at its new size.
  setConsoleSize(kConsoleWidth, kRowsPerPlayer * static_cast<int>(listed.size()) + kFixedRows);
  clearScreen();
  for (std::string_view line : kPinsDrawing) std::cout << line << '\n';
  std::cout << '\n';
  for (std::size_t i = 0; i < listed.size(); ++i) {
    std::cout << " Player " << i + 1 << ": " << listed[i].name << '\n';
  }
  std::cout << '\n';
}
