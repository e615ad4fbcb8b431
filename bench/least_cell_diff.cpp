#include "least_cell_diff.h"

#include <algorithm>
#include <array>
#include <vector>

#include <cstdlib>
#include <string>

namespace {

constexpr int kTheme = kVtermDefaultColour;
// What the emulator gives for a direct colour: 1000 and its 24 bits.
constexpr int kDirectColours = 1000;

struct Look {
  char32_t character = U' ';
  std::u32string marks;
  int width = 1;
  int foreground = kTheme;
  int background = kTheme;
  bool bold = false;
  bool operator==(const Look&) const = default;
};

struct Colours {
  int foreground = kTheme;
  int background = kTheme;
  bool bold = false;
  bool operator==(const Colours&) const = default;
};

int digits(int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// The parameters that name a colour: 39 or 49 for the theme's, 30-37, 90-97,
// 40-47, 100-107 for the sixteen, 38;5;N for the others of 256, 38;2;R;G;B
// for a direct one.
int colourLength(int colour, bool foreground) {
  if (colour == kTheme || colour < 8) return 2;
  if (colour < 16) return foreground ? 2 : 3;
  if (colour < 256) return 5 + digits(colour);
  const int rgb = colour - kDirectColours;
  return 7 + digits((rgb >> 16) & 0xFF) + digits((rgb >> 8) & 0xFF) + digits(rgb & 0xFF);
}

// ESC [ parameters m, the shortest of naming the changes or resetting first.
int colourChangeCost(Colours from, Colours to) {
  if (from == to) return 0;
  int changed = 0;
  int parameters = 0;
  const auto name = [&](int length) {
    changed += length;
    ++parameters;
  };
  if (from.foreground != to.foreground) name(colourLength(to.foreground, true));
  if (from.background != to.background) name(colourLength(to.background, false));
  if (from.bold != to.bold) name(to.bold ? 1 : 2);  // 1, or 22
  const int named = 3 + changed + (parameters - 1);
  int reset = 3;  // ESC [ m
  if (to.foreground != kTheme || to.background != kTheme || to.bold) {
    reset += 1;  // the 0
    if (to.foreground != kTheme) reset += 1 + colourLength(to.foreground, true);
    if (to.background != kTheme) reset += 1 + colourLength(to.background, false);
    if (to.bold) reset += 2;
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

int moveCost(int fromColumn, int fromRow, int toColumn, int toRow, bool lineFeedReturns) {
  if (fromColumn == toColumn && fromRow == toRow) return 0;
  int best = absoluteCost(toColumn, toRow);
  const int rows = toRow - fromRow;
  if (rows == 0) return std::min(best, alongRowCost(fromColumn, toColumn));
  best = std::min(best, countedCost(std::abs(rows)) + alongRowCost(fromColumn, toColumn));
  if (rows > 0) {
    // Line feeds: from column 0, after a carriage return, or where the output
    // adds the carriage return itself.
    const int carriageReturn = fromColumn == 0 || lineFeedReturns ? 0 : 1;
    best = std::min(best, rows + carriageReturn + alongRowCost(0, toColumn));
  }
  return best;
}

std::vector<Look> looks(const ShownScreen& screen) {
  std::vector<Look> result;
  result.reserve(screen.cells.size());
  for (const VtermCell& cell : screen.cells) {
    const bool blank = cell.character == U' ' && cell.marks.empty() && cell.width == 1;
    // A blank shows its background only.
    result.push_back({cell.character, cell.width == 0 ? std::u32string() : cell.marks, cell.width,
                      blank || cell.width == 0 ? kTheme : cell.foreground,
                      cell.width == 0 ? kTheme : cell.background,
                      !blank && cell.width != 0 && cell.bold});
  }
  return result;
}

bool isBlankLook(const Look& look) {
  return look.character == U' ' && look.marks.empty() && look.width == 1;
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
  for (const char32_t mark : look.marks) bytes += utf8Bytes(mark);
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

ShownScreen shownScreen(const VtermScreen& emulator) {
  ShownScreen screen;
  screen.size = emulator.size();
  for (int row = 0; row < screen.size.row; ++row) {
    for (int column = 0; column < screen.size.column; ++column) {
      screen.cells.push_back(
          emulator.cell({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)}));
    }
  }
  screen.cursor = emulator.cursor();
  screen.penForeground = emulator.penForeground();
  screen.penBackground = emulator.penBackground();
  screen.penBold = emulator.penBold();
  return screen;
}

std::size_t leastCellDiffBytes(const ShownScreen& before, const ShownScreen& after,
                               bool lineFeedReturns) {
  const int columns = after.size.column;
  const int rows = after.size.row;
  const std::vector<Look> wanted = looks(after);
  const std::vector<Run> runs = changedRuns(looks(before), wanted, columns, rows);

  // Each run is drawn or, when it turns blank, erased; the two ways leave the
  // cursor and the pen in different places, so both are carried along.
  std::vector<Way> ways{{0,
                         before.cursor.column,
                         before.cursor.row,
                         {before.penForeground, before.penBackground, before.penBold}}};
  for (const Run& run : runs) {
    const Look* want = wanted.data() + static_cast<std::size_t>(run.row) * columns;
    Way drawn{};
    Way erased{};
    drawn.bytes = erased.bytes = static_cast<std::size_t>(-1);
    for (const Way& way : ways) {
      // Reaching the run: a move, or writing over the gap on the same row.
      int reach = moveCost(way.column, way.row, run.first, run.row, lineFeedReturns);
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
        const Colours colours{want[c].foreground, want[c].background, want[c].bold};
        // A blank shows no foreground: any pen with its background will do.
        if (!(isBlankLook(want[c]) && colours.background == draw.pen.background)) {
          draw.bytes += static_cast<std::size_t>(colourChangeCost(draw.pen, colours));
          draw.pen = colours;
        }
        draw.bytes += static_cast<std::size_t>(characterBytes(want[c]));
      }
      if (run.spanDrawBytes >= 0) {
        const Colours keep{draw.pen.foreground, kTheme, draw.pen.bold};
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
      const Colours keepForeground{way.pen.foreground, kTheme, way.pen.bold};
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
  const Colours pen{after.penForeground, after.penBackground, after.penBold};
  for (const Way& way : ways) {
    const int move =
        moveCost(way.column, way.row, after.cursor.column, after.cursor.row, lineFeedReturns);
    least = std::min(least,
                     way.bytes + static_cast<std::size_t>(move + colourChangeCost(way.pen, pen)));
  }
  return least;
}
