#include "platform/terminal/rendering/scroll_match.h"

#include <algorithm>
#include <limits>

#include "platform/terminal/rendering/terminal_view_cells.h"

namespace {

// The most rows the terminal scrolls by to follow the model.
constexpr int kFarthestScroll = 16;
constexpr std::string_view kReverseIndex = "\x1bM";

// How many cells differ if what the terminal shows moves up by `shift` rows
// (down when negative), the rows that come in blank; counted no further than
// `enough`, past which the shift cannot win.
std::size_t cellsToDrawAfterScroll(const std::vector<Cell>& shown, const std::vector<Cell>& target,
                                   int columns, int rows, int shift, std::size_t enough) {
  static const Cell blank{};
  std::size_t count = 0;
  for (int row = 0; row < rows && count < enough; ++row) {
    const int from = row + shift;
    const bool inside = from >= 0 && from < rows;
    const Cell* was = inside ? shown.data() + static_cast<std::size_t>(from) * columns : nullptr;
    const Cell* want = target.data() + static_cast<std::size_t>(row) * columns;
    for (int column = 0; column < columns; ++column) {
      count += !showsAlike(inside ? was[column] : blank, want[column]);
    }
  }
  return count;
}

}  // namespace

int bestScroll(const std::vector<Cell>& shown, const std::vector<Cell>& target, Coord size) {
  const int farthest = std::min<int>(size.row - 1, kFarthestScroll);
  int bestShift = 0;
  std::size_t best = cellsToDrawAfterScroll(shown, target, size.column, size.row, 0,
                                            std::numeric_limits<std::size_t>::max());
  // Only down: a line feed on the last row would push the top row into the
  // terminal's own scrollback, where it stays as a stale picture of the game.
  for (int shift = -farthest; shift < 0; ++shift) {
    const std::size_t cells =
        cellsToDrawAfterScroll(shown, target, size.column, size.row, shift, best);
    if (cells < best) {
      best = cells;
      bestShift = shift;
    }
  }
  return bestShift;
}

void scrollDown(Pen& pen, std::string& out, std::vector<Cell>& shown, Coord size, int rows) {
  useThemeColours(pen, out);
  const auto moved = static_cast<long>(rows) * size.column;
  moveTo(pen, out, at(0, 0));
  for (int i = 0; i < rows; ++i) out += kReverseIndex;
  std::move_backward(shown.begin(), shown.end() - moved, shown.end());
  std::fill(shown.begin(), shown.begin() + moved, Cell{});
}
