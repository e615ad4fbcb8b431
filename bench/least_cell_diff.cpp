#include "least_cell_diff.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/terminal/rendering/terminal_view_cells.h"

namespace {

constexpr int kTheme = -1;

struct Look {
  char32_t character = U' ';
  std::array<char32_t, kMostMarks> marks{};
  int width = 1;
  int foreground = kTheme;
  int background = kTheme;
  bool operator==(const Look&) const = default;
};

struct Colours {
  int foreground = kTheme;
  int background = kTheme;
  bool operator==(const Colours&) const = default;
};

// Console colour to ANSI colour, written out as a table.
constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

Colours coloursOf(std::uint16_t attributes) {
  const int foreground = attributes & 0x0F;
  const int background = (attributes >> 4) & 0x0F;
  return {foreground == 7 ? kTheme : kAnsi[foreground],
          background == 0 ? kTheme : kAnsi[background]};
}

int digits(int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

int foregroundLength(int) {
  return 2;
}  // 30-37, 90-97, 39
int backgroundLength(int colour) {
  return colour >= 8 ? 3 : 2;
}  // 100-107 against 40-47, 49

// ESC [ parameters m, the shortest of naming the changes or resetting first.
int colourChangeCost(Colours from, Colours to) {
  if (from == to) return 0;
  int changed = 0;
  int parameters = 0;
  if (from.foreground != to.foreground) {
    changed += foregroundLength(to.foreground);
    ++parameters;
  }
  if (from.background != to.background) {
    changed += backgroundLength(to.background);
    ++parameters;
  }
  const int named = 3 + changed + (parameters - 1);
  int reset = 3;  // ESC [ m
  if (to.foreground != kTheme || to.background != kTheme) {
    reset += 1;  // the 0
    if (to.foreground != kTheme) reset += 1 + foregroundLength(to.foreground);
    if (to.background != kTheme) reset += 1 + backgroundLength(to.background);
  }
  return std::min(named, reset);
}

// CSI n X for a count n, with n = 1 left out.
int countedCost(int count) {
  return 3 + (count == 1 ? 0 : digits(count));
}

int absoluteCost(int column, int row) {
  if (column == 0 && row == 0) return 3;
  if (column == 0) return 3 + digits(row + 1);
  return 4 + digits(row + 1) + digits(column + 1);
}

int alongRowCost(int from, int to) {
  if (from == to) return 0;
  int best = countedCost(to + 1);  // column absolute
  best = std::min(best,
                  to > from ? countedCost(to - from) : std::min(from - to, countedCost(from - to)));
  best = std::min(best, 1 + (to == 0 ? 0 : countedCost(to)));  // CR, then right
  return best;
}

int moveCost(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (fromColumn == toColumn && fromRow == toRow) return 0;
  int best = absoluteCost(toColumn, toRow);
  const int rows = toRow - fromRow;
  if (rows == 0) return std::min(best, alongRowCost(fromColumn, toColumn));
  best = std::min(best, countedCost(std::abs(rows)) + alongRowCost(fromColumn, toColumn));
  if (rows > 0) {
    // Line feeds, from column 0 or after a carriage return.
    best = std::min(best, rows + (fromColumn == 0 ? 0 : 1) + alongRowCost(0, toColumn));
  }
  return best;
}

std::vector<Look> looks(const ScreenBuffer& model, int top, Coord size) {
  const std::vector<Cell> cells = cellsInView(model, top, size);
  std::vector<Look> result;
  result.reserve(cells.size());
  for (const Cell& cell : cells) {
    const Colours colours = coloursOf(cell.attributes);
    result.push_back({cell.character, cell.marks, cell.width,
                      isBlank(cell) ? kTheme : colours.foreground, colours.background});
  }
  return result;
}

bool isBlankLook(const Look& look) {
  return look.character == U' ' && look.marks[0] == 0 && look.width == 1;
}

bool isThemeBlank(const Look& look) {
  return isBlankLook(look) && look.background == kTheme;
}

int utf8Bytes(char32_t character) {
  if (character < 0x80) return 1;
  if (character < 0x800) return 2;
  if (character < 0x10000) return 3;
  return 4;
}

int characterBytes(const Look& look) {
  int bytes = utf8Bytes(look.character);
  for (const char32_t mark : look.marks) bytes += mark != 0 ? utf8Bytes(mark) : 0;
  return bytes;
}

// A run of changed cells of one row that all turn blank, or that all do not.
struct Run {
  int row = 0;
  int first = 0;
  int end = 0;
  bool blanks = false;
  bool blankToEnd = false;  // the row is blank from the run on
  // For the blanks that end a row, which one erase clears together: the bytes
  // of writing them instead, unchanged cells between them jumped or written over.
  int spanDrawBytes = -1;
};

// Where a way of drawing the runs so far leaves the terminal.
struct Way {
  std::size_t bytes = 0;
  int column = 0;
  int row = 0;
  Colours pen;
};

std::vector<Run> changedRuns(const std::vector<Look>& before, const std::vector<Look>& after,
                             int columns, int rows) {
  std::vector<Run> runs;
  std::vector<char> changed(static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row) {
    const Look* was = before.data() + static_cast<std::size_t>(row) * columns;
    const Look* want = after.data() + static_cast<std::size_t>(row) * columns;
    for (int column = 0; column < columns; ++column) {
      changed[column] = !(was[column] == want[column]);
    }
    // Both halves of a wide character go together, before and after.
    for (int pass = 0; pass < 2; ++pass) {
      for (int column = 0; column < columns; ++column) {
        if (!changed[column]) continue;
        for (const Look* side : {was, want}) {
          if (side[column].width == 0 && column > 0) changed[column - 1] = 1;
          if (side[column].width == 2 && column + 1 < columns) changed[column + 1] = 1;
        }
      }
    }
    int blankFrom = columns;
    while (blankFrom > 0 && isThemeBlank(want[blankFrom - 1])) --blankFrom;
    for (int column = 0; column < blankFrom;) {
      if (!changed[column]) {
        ++column;
        continue;
      }
      const bool blanks = isThemeBlank(want[column]);
      int end = column;
      while (end < blankFrom && changed[end] && isThemeBlank(want[end]) == blanks) ++end;
      runs.push_back({row, column, end, blanks, false, -1});
      column = end;
    }
    Run tail{row, columns, columns, true, true, 0};
    int gap = 0;
    for (int column = blankFrom; column < columns; ++column) {
      if (!changed[column]) {
        ++gap;
        continue;
      }
      if (tail.first == columns) {
        tail.first = column;
      } else if (gap > 0) {
        tail.spanDrawBytes += std::min(gap, countedCost(gap));
      }
      gap = 0;
      ++tail.spanDrawBytes;
      tail.end = column + 1;
    }
    if (tail.first < columns) runs.push_back(tail);
  }
  return runs;
}

}  // namespace

std::size_t leastCellDiffBytes(const ScreenBuffer& shown, int shownTop, const ScreenBuffer& wanted,
                               int wantedTop, Coord terminalSize) {
  const int columns = terminalSize.column;
  const int rows = terminalSize.row;
  const std::vector<Look> after = looks(wanted, wantedTop, terminalSize);
  const std::vector<Run> runs =
      changedRuns(looks(shown, shownTop, terminalSize), after, columns, rows);

  // Each run is drawn or, when it turns blank, erased; the two ways leave the
  // cursor and the pen in different places, so both are carried along.
  std::vector<Way> ways{{0, std::clamp<int>(shown.cursor().column, 0, columns - 1),
                         std::clamp<int>(shown.cursor().row - shownTop, 0, rows - 1),
                         coloursOf(shown.attributes())}};
  for (const Run& run : runs) {
    const Look* want = after.data() + static_cast<std::size_t>(run.row) * columns;
    Way drawn{};
    Way erased{};
    drawn.bytes = erased.bytes = static_cast<std::size_t>(-1);
    for (const Way& way : ways) {
      // Reaching the run: a move, or writing over the gap on the same row.
      int reach = moveCost(way.column, way.row, run.first, run.row);
      if (way.row == run.row && way.column < run.first) {
        int gap = 0;
        for (int c = way.column; c < run.first; ++c) {
          if (want[c].width != 0) gap += characterBytes(want[c]);
        }
        reach = std::min(reach, gap);
      }
      Way draw{way.bytes + static_cast<std::size_t>(reach), std::min(run.end, columns - 1), run.row,
               way.pen};
      for (int c = run.first; c < run.end && run.spanDrawBytes < 0; ++c) {
        if (want[c].width == 0) continue;
        const Colours colours{want[c].foreground, want[c].background};
        // A blank shows no foreground: any pen with its background will do.
        if (!(isBlankLook(want[c]) && colours.background == draw.pen.background)) {
          draw.bytes += static_cast<std::size_t>(colourChangeCost(draw.pen, colours));
          draw.pen = colours;
        }
        draw.bytes += static_cast<std::size_t>(characterBytes(want[c]));
      }
      if (run.spanDrawBytes >= 0) {
        const Colours keep{draw.pen.foreground, kTheme};
        if (draw.pen.background != kTheme) {
          const bool keepShorter =
              colourChangeCost(draw.pen, keep) <= colourChangeCost(draw.pen, {});
          draw.bytes += static_cast<std::size_t>(
              std::min(colourChangeCost(draw.pen, keep), colourChangeCost(draw.pen, {})));
          draw.pen = keepShorter ? keep : Colours{};
        }
        draw.bytes += static_cast<std::size_t>(run.spanDrawBytes);
      }
      if (draw.bytes < drawn.bytes) drawn = draw;
      if (!run.blanks) continue;
      // EL, or ECH n, in a pen with the theme's background.
      const Colours keepForeground{way.pen.foreground, kTheme};
      const int keepCost = colourChangeCost(way.pen, keepForeground);
      const int resetCost = colourChangeCost(way.pen, {});
      Way erase{way.bytes + static_cast<std::size_t>(reach), run.first, run.row,
                keepCost <= resetCost ? keepForeground : Colours{}};
      erase.bytes += static_cast<std::size_t>(
          (run.blankToEnd ? 3 : countedCost(run.end - run.first)) + std::min(keepCost, resetCost));
      if (erase.bytes < erased.bytes) erased = erase;
    }
    ways = {drawn};
    if (run.blanks) ways.push_back(erased);
  }

  std::size_t least = static_cast<std::size_t>(-1);
  const int wantColumn = std::clamp<int>(wanted.cursor().column, 0, columns - 1);
  const int wantRow = std::clamp<int>(wanted.cursor().row - wantedTop, 0, rows - 1);
  for (const Way& way : ways) {
    least =
        std::min(least, way.bytes + static_cast<std::size_t>(
                                        moveCost(way.column, way.row, wantColumn, wantRow) +
                                        colourChangeCost(way.pen, coloursOf(wanted.attributes()))));
  }
  return least;
}
