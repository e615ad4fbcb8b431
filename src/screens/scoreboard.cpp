#include "screens/scoreboard.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_operations.h"
#include "scoring/ball_mark.h"
#include "scoring/frame_record.h"

namespace {

constexpr std::string_view kTopBorder =
    " _______________________________________________________________________________ \n";
constexpr std::string_view kMarksRow =
    "|                  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |   |\n";
constexpr std::string_view kNameRow =
    "|                  |     |     |     |     |     |     |     |     |     |      |\n";
constexpr std::string_view kSeparatorRow =
    "|------------------|-----|-----|-----|-----|-----|-----|-----|-----|-----|------|\n";
constexpr std::string_view kBottomBorder =
    "`------------------'-----'-----'-----'-----'-----'-----'-----'-----'-----'------'\n";

constexpr int kRowsPerPlayer = 3;
constexpr int kFirstMarkColumn = 21;
constexpr int kSecondMarkColumn = 23;
constexpr int kThirdMarkColumn = 79;
constexpr int kTotalColumn = 21;
constexpr int kFrameWidth = 6;
// Names end here, leaving a blank before the grid line that opens frame 1.
constexpr int kNameEndColumn = 17;
// The blank row between the bottom border and the turn line.
constexpr int kTurnLineGap = 2;
constexpr std::size_t kTotalCapacity = 4;

void printAt(int column, int row, std::string_view text) {
  moveCursor(column, row);
  printText(text);
}

void drawGrid(std::size_t playerCount) {
  for (std::size_t p = 0; p < playerCount; ++p) {
    printText(kMarksRow);
    printText(kNameRow);
    printText(p + 1 < playerCount ? kSeparatorRow : kBottomBorder);
  }
}

void drawMarks(const std::vector<FrameRecord>& frames, int row) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int offset = kFrameWidth * static_cast<int>(i);
    printAt(kFirstMarkColumn + offset, row, ballMark(frames[i], 0));
    printAt(kSecondMarkColumn + offset, row, ballMark(frames[i], 1));
    if (i + 1 == kFrameCount) printAt(kThirdMarkColumn, row, ballMark(frames[i], 2));
  }
}

// The total shown under each completed frame: the score from frame 1 up to
// that frame, or nothing for a frame still owed bonus balls, whose score is
// left out until they are thrown.
std::vector<std::optional<int>> runningTotals(const std::vector<FrameRecord>& frames) {
  std::vector<std::optional<int>> totals;
  int sum = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The tenth frame's extra is its third ball, never an owed one.
    const bool tenth = i + 1 == kFrameCount;
    if (frames[i].extra != 0 && !tenth) {
      totals.emplace_back();
      continue;
    }
    sum += frames[i].score;
    totals.emplace_back(sum);
  }
  return totals;
}

void drawTotals(const std::vector<FrameRecord>& frames, int row) {
  const std::vector<std::optional<int>> totals = runningTotals(frames);
  for (std::size_t i = 0; i < totals.size(); ++i) {
    if (!totals[i]) continue;
    char total[kTotalCapacity];
    formatInto(total, "%d", *totals[i]);
    printAt(kTotalColumn + kFrameWidth * static_cast<int>(i), row, total);
  }
}

// What the grid holds of one player: marks, name and totals, placed by moving
// the cursor so the grid lines between them stay as drawn.
void drawEntries(const Player& player, int firstRow) {
  drawMarks(player.frames, firstRow);
  printAt(kNameEndColumn + 1 - columnWidth(player.name), firstRow + 1, player.name);
  drawTotals(player.frames, firstRow + 1);
}

}  // namespace

void screens::drawScoreboard(const GameView& game) {
  const std::vector<Player>& shown = game.players;
  clearScreen();
  printText(kTopBorder);
  printFormatted(
      "| Lane: %d, Game: %d |__1__|__2__|__3__|__4__|__5__|__6__|__7__|__8__|__9__|__10__|\n",
      game.laneNumber, game.gameNumber);
  // A header that wrapped pushes the grid down; every row below follows it.
  const int gridTop = cursorPosition().row;
  drawGrid(shown.size());

  for (std::size_t p = 0; p < shown.size(); ++p) {
    const bool highlighted = static_cast<std::int32_t>(p) == game.currentPlayer;
    if (highlighted) pushTextColor(kYellow);
    drawEntries(shown[p], gridTop + kRowsPerPlayer * static_cast<int>(p));
    if (highlighted) popTextColor();
  }

  const int gridBottom = gridTop + kRowsPerPlayer * static_cast<int>(shown.size()) - 1;
  moveCursor(0, gridBottom + kTurnLineGap);
  printText(" Current player's turn: ");
  printText(shown[static_cast<std::size_t>(game.currentPlayer)].name);
  printText("\n\n");
}
