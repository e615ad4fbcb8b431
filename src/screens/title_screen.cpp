#include "screens/title_screen.h"

#include <string>
#include <string_view>

#include "console/console_operations.h"
#include "screens/pins_drawing.h"

namespace {
// The drawing, the blank row below it, the blank row after the player list and
// the question: enough for the results screen with its closing question too.
constexpr int kFixedRows = 28;
constexpr int kRowsPerPlayer = 3;
}  // namespace

void screens::drawTitleScreen(const std::vector<Player>& players) {
  // Sized first, so that the clear blanks the buffer at its new size.
  setConsoleSize(kConsoleWidth, kRowsPerPlayer * static_cast<int>(players.size()) + kFixedRows);
  clearScreen();
  for (const std::string_view line : kPinsDrawing) {
    printText(line);
    printText("\n");
  }
  printText("\n");
  for (std::size_t i = 0; i < players.size(); ++i) {
    printText(" Player " + std::to_string(i + 1) + ": ");
    printText(players[i].name);
    printText("\n");
  }
  printText("\n");
}
