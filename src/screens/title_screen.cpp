#include "screens/title_screen.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/console_operations.h"

namespace {

// A bowling ball in front of three standing pins, each line with its own left
// margin. Drawn back to front: the middle pin stands furthest back, so its top
// is the highest, and the ball rolls in before the left pin.
constexpr std::array<std::string_view, 13> kPinsDrawing = {
    R"(                .-.)",
    R"(               (   )    .-.)",
    R"(        .-.     ) (    (   ))",
    R"(       (   )    |=|     ) ()",
    R"(        ) (    /   \    |=|)",
    R"(        |=|   |     |  /   \)",
    R"(       /   \  |     | |     |)",
    R"(      .-'''-. |     | |     |)",
    R"(     / o   o \ \   /  |     |)",
    R"(    |    o    | |_|    \   /)",
    R"(    |         |         |_|)",
    R"(     \       /)",
    R"(      '-...-')",
};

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
