#include "platform/posix/terminal_renderer.h"

#include <algorithm>
#include <limits>

#include "platform/cell_glyph.h"

namespace {

// Matches no cell a model can ask for.
constexpr char32_t kUnknownCharacter = 0xFFFFFFFF;
constexpr ShownCell kUnknownCell{kUnknownCharacter, 1, {}};
constexpr long kMostCells = 1L << 22;
constexpr std::size_t kLongestTitle = 1023;
// Above this many bytes an update takes long enough for a wandering cursor to show.
constexpr std::size_t kHideCursorAbove = 128;
// Gaps between changed cells longer than this are always cheaper to jump.
constexpr int kLongestWriteOver = 8;
constexpr char kFirstPrintable = 0x20;
constexpr char kLastPrintable = 0x7E;
// The most rows the terminal scrolls by to follow the model.
constexpr int kFarthestScroll = 16;
// The most cells a typed byte can take when the terminal echoes it: ^X, or a tab.
constexpr int kWidestEcho = 8;

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kEraseToEndOfLine = "\x1b[K";
constexpr std::string_view kInsertCell = "\x1b[@";
constexpr std::string_view kReverseIndex = "\x1bM";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kResetColours = "\x1b[0m";
constexpr std::string_view kTitleStart = "\x1b]2;";
constexpr std::string_view kTitleEnd = "\x07";
// Ends a UTF-8 sequence that an echo left unfinished. Some terminals keep one
// decoder for text that starts with a byte above 0x7F and another for the
// rest, so both get a character: U+00A2 (a lead byte, and no byte of it is a C1
// control for a terminal that does not decode UTF-8), then after a control a
// blank. All of it lands at the top left and is drawn over.
constexpr std::string_view kEndOpenSequence = "\x1b[H\xC2\xA2\r ";

// The terminal's state while one update is written; copied to try an option.
struct Pen {
  TerminalCursor cursor;
  TerminalColours colours;
  bool coloursKnown = false;
};

struct RowContext {
  int row = 0;
  int columns = 0;
  bool utf8 = false;
};

void moveTo(Pen& pen, std::string& out, Coord to) {
  appendCursorMove(out, pen.cursor, to);
  pen.cursor = {to, true, false};
}

void useColours(Pen& pen, std::string& out, TerminalColours colours) {
  appendColourChange(out, pen.colours, pen.coloursKnown, colours);
  pen.colours = colours;
  pen.coloursKnown = true;
}

void putCharacter(Pen& pen, std::string& out, const ShownCell& cell, const RowContext& row) {
  appendCharacterBytes(out, cell.character, row.utf8);
  const int next = pen.cursor.position.column + cell.width;
  if (next >= row.columns) {
    pen.cursor.position.column = static_cast<std::int16_t>(row.columns - 1);
    pen.cursor.pendingWrap = true;
  } else {
    pen.cursor.position.column = static_cast<std::int16_t>(next);
  }
}

// A blank shows no foreground: any pen with its background draws it.
void useColoursFor(Pen& pen, std::string& out, const ShownCell& cell) {
  if (cell.character == U' ' && pen.coloursKnown &&
      pen.colours.background == cell.colours.background) {
    return;
  }
  useColours(pen, out, cell.colours);
}

bool isThemeBlank(const ShownCell& cell) {
  return cell.character == U' ' && cell.width == 1 && cell.colours.background == kThemeColour;
}

ShownCell shownCell(const Glyph& glyph) {
  ShownCell cell{glyph.character, glyph.width, terminalColours(glyph.attributes)};
  if (cell.character == U' ') cell.colours.foreground = kThemeColour;
  return cell;
}

Coord at(int column, int row) {
  return {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
}

void addHalves(const ShownCell* cells, int column, int columns, std::vector<int>& out) {
  if (cells[column].width == 0 && column > 0) out.push_back(column - 1);
  if (cells[column].width == 2 && column + 1 < columns) out.push_back(column + 1);
}

// A changed cell inside a wide character redraws the whole character, the one
// shown and the one to show.
void closeOverWideCharacters(const ShownCell* target, const ShownCell* shown, int columns,
                             std::vector<char>& dirty) {
  std::vector<int> pending;
  for (int column = 0; column < columns; ++column) {
    if (dirty[column]) pending.push_back(column);
  }
  std::vector<int> halves;
  while (!pending.empty()) {
    const int column = pending.back();
    pending.pop_back();
    halves.clear();
    addHalves(target, column, columns, halves);
    addHalves(shown, column, columns, halves);
    for (const int half : halves) {
      if (!dirty[half]) {
        dirty[half] = 1;
        pending.push_back(half);
      }
    }
  }
}

// Draws the changed cells of [from, to) of one row, left to right, reaching
// each by the cheapest move or by writing over the unchanged cells before it.
void drawChangedCells(Pen& pen, std::string& out, const ShownCell* target,
                      const std::vector<char>& dirty, int from, int to, const RowContext& row) {
  for (int column = from; column < to; ++column) {
    if (!dirty[column] || target[column].width == 0) continue;
    Pen reached = pen;
    std::string bytes;
    moveTo(reached, bytes, at(column, row.row));
    useColoursFor(reached, bytes, target[column]);
    const TerminalCursor& cursor = pen.cursor;
    const int gapStart = cursor.position.column;
    if (cursor.known && !cursor.pendingWrap && cursor.position.row == row.row &&
        gapStart < column && column - gapStart <= kLongestWriteOver &&
        target[gapStart].width != 0) {
      Pen over = pen;
      std::string overBytes;
      for (int gap = gapStart; gap < column; ++gap) {
        if (target[gap].width == 0) continue;
        useColoursFor(over, overBytes, target[gap]);
        putCharacter(over, overBytes, target[gap], row);
      }
      useColoursFor(over, overBytes, target[column]);
      if (overBytes.size() < bytes.size()) {
        reached = over;
        bytes = std::move(overBytes);
      }
    }
    out += bytes;
    pen = reached;
    putCharacter(pen, out, target[column], row);
  }
}

// Puts a pen with the theme's background in place, the cheaper way.
void useThemeBackground(Pen& pen, std::string& out) {
  if (pen.coloursKnown && pen.colours.background == kThemeColour) return;
  std::string keepForeground;
  appendColourChange(keepForeground, pen.colours, pen.coloursKnown,
                     {pen.colours.foreground, kThemeColour});
  std::string reset;
  appendColourChange(reset, pen.colours, pen.coloursKnown, {});
  if (pen.coloursKnown && keepForeground.size() < reset.size()) {
    out += keepForeground;
    pen.colours.background = kThemeColour;
  } else {
    out += reset;
    pen.colours = {};
  }
  pen.coloursKnown = true;
}

// Blanks the row from `column` on in the theme's background.
void eraseToEndOfLine(Pen& pen, std::string& out, int column, const RowContext& row) {
  moveTo(pen, out, at(column, row.row));
  useThemeBackground(pen, out);
  out += kEraseToEndOfLine;
}

// The terminal's very last cell cannot be written without risking a scroll:
// the character goes in the cell before it and is pushed over by an insert.
// The cell before is left blank for the row's drawing to fill.
void drawLastCell(Pen& pen, std::string& out, const ShownCell& cell, const RowContext& row) {
  const Coord before = at(row.columns - 2, row.row);
  moveTo(pen, out, before);
  useColoursFor(pen, out, cell);
  appendCharacterBytes(out, cell.character, row.utf8);
  pen.cursor.position.column = static_cast<std::int16_t>(row.columns - 1);
  moveTo(pen, out, before);
  out += kInsertCell;
}

// How many cells differ if what the terminal shows moves up by `shift` rows
// (down when negative), the rows that come in blank; counted no further than
// `enough`, past which the shift cannot win.
std::size_t cellsToDrawAfterScroll(const std::vector<ShownCell>& shown,
                                   const std::vector<ShownCell>& target, int columns, int rows,
                                   int shift, std::size_t enough) {
  static const ShownCell blank{};
  std::size_t count = 0;
  for (int row = 0; row < rows && count < enough; ++row) {
    const int from = row + shift;
    const bool inside = from >= 0 && from < rows;
    const ShownCell* was =
        inside ? shown.data() + static_cast<std::size_t>(from) * columns : nullptr;
    const ShownCell* want = target.data() + static_cast<std::size_t>(row) * columns;
    for (int column = 0; column < columns; ++column) {
      count += !(want[column] == (inside ? was[column] : blank));
    }
  }
  return count;
}

// The scroll that leaves the fewest cells to draw, 0 when none beats staying.
int bestScroll(const std::vector<ShownCell>& shown, const std::vector<ShownCell>& target,
               Coord size) {
  const int farthest = std::min<int>(size.row - 1, kFarthestScroll);
  int bestShift = 0;
  std::size_t best = cellsToDrawAfterScroll(shown, target, size.column, size.row, 0,
                                            std::numeric_limits<std::size_t>::max());
  for (int shift = -farthest; shift <= farthest; ++shift) {
    if (shift == 0) continue;
    const std::size_t cells =
        cellsToDrawAfterScroll(shown, target, size.column, size.row, shift, best);
    if (cells < best) {
      best = cells;
      bestShift = shift;
    }
  }
  return bestShift;
}

// Scrolls what the terminal shows up by `shift` rows (down when negative): a
// line feed on the last row moves everything up, a reverse index on the first
// moves it down, and the rows they bring in are blank in the theme's
// background.
void scrollBy(Pen& pen, std::string& out, std::vector<ShownCell>& shown, Coord size, int shift) {
  useThemeBackground(pen, out);
  const auto moved = static_cast<long>(std::abs(shift)) * size.column;
  if (shift > 0) {
    moveTo(pen, out, at(0, size.row - 1));
    out.append(static_cast<std::size_t>(shift), '\n');
    std::move(shown.begin() + moved, shown.end(), shown.begin());
    std::fill(shown.end() - moved, shown.end(), ShownCell{});
  } else {
    moveTo(pen, out, at(0, 0));
    for (int i = 0; i < -shift; ++i) out += kReverseIndex;
    std::move_backward(shown.begin(), shown.end() - moved, shown.end());
    std::fill(shown.begin(), shown.begin() + moved, ShownCell{});
  }
}

// Draws every cell of `target` that differs from what the terminal shows, row
// by row, and takes it as shown.
void drawDifferences(Pen& pen, std::string& out, std::vector<ShownCell>& shown,
                     const std::vector<ShownCell>& target, Coord size, bool utf8) {
  const int columns = size.column;
  const int rows = size.row;
  std::vector<char> dirty(static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row) {
    const ShownCell* want = target.data() + static_cast<std::size_t>(row) * columns;
    ShownCell* have = shown.data() + static_cast<std::size_t>(row) * columns;
    bool changed = false;
    for (int column = 0; column < columns; ++column) {
      dirty[column] = !(want[column] == have[column]);
      changed = changed || dirty[column];
    }
    if (!changed) continue;
    const RowContext context{row, columns, utf8};
    const bool lastRow = row == rows - 1;
    const int lastColumn = columns - 1;
    closeOverWideCharacters(want, have, columns, dirty);

    // The blanks that end the row can be erased in one go.
    int tail = columns;
    while (tail > 0 && isThemeBlank(want[tail - 1])) --tail;
    int firstDirtyInTail = tail;
    while (firstDirtyInTail < columns && !dirty[firstDirtyInTail]) ++firstDirtyInTail;

    if (lastRow && dirty[lastColumn] && !isThemeBlank(want[lastColumn]) && columns >= 2) {
      drawLastCell(pen, out, want[lastColumn], context);
      dirty[lastColumn] = 0;
      have[lastColumn] = want[lastColumn];
      // The insert pushed whatever stood before it out of place.
      if (have[lastColumn - 1].width == 0 && lastColumn >= 2) have[lastColumn - 2] = kUnknownCell;
      have[lastColumn - 1] = kUnknownCell;
      dirty[lastColumn - 1] = 1;
      closeOverWideCharacters(want, have, columns, dirty);
    }
    // The last cell can never be written as a character, only erased.
    const int drawable = lastRow ? lastColumn : columns;
    drawChangedCells(pen, out, want, dirty, 0, std::min(tail, drawable), context);
    if (firstDirtyInTail < columns) {
      Pen erased = pen;
      std::string eraseBytes;
      eraseToEndOfLine(erased, eraseBytes, firstDirtyInTail, context);
      Pen drawn = pen;
      std::string drawBytes;
      drawChangedCells(drawn, drawBytes, want, dirty, tail, drawable, context);
      const bool mustErase = lastRow && dirty[lastColumn];
      if (mustErase || eraseBytes.size() <= drawBytes.size()) {
        pen = erased;
        out += eraseBytes;
      } else {
        pen = drawn;
        out += drawBytes;
      }
    }
    for (int column = 0; column < columns; ++column) {
      const bool undrawable = lastRow && column == lastColumn && !isThemeBlank(want[column]);
      if (dirty[column] && !undrawable) have[column] = want[column];
    }
  }
}

// The title as the terminal may show it: cut to the console's length, with a
// visible stand-in for anything that is not plain text.
void appendTitle(std::string& out, const std::u32string& title, bool utf8) {
  out += kTitleStart;
  const std::size_t length = std::min(title.size(), kLongestTitle);
  for (std::size_t i = 0; i < length; ++i) {
    int width = 0;
    const char32_t character = title[i];
    appendCharacterBytes(
        out, isShowable(character, utf8, width) ? character : replacementCharacter(utf8), utf8);
  }
  out += kTitleEnd;
}

}  // namespace

TerminalRenderer::TerminalRenderer()
    : shown_(static_cast<std::size_t>(terminalSize_.column) * terminalSize_.row) {}

void TerminalRenderer::setTerminalSize(Coord size) {
  Coord clamped{std::max<std::int16_t>(size.column, 1), std::max<std::int16_t>(size.row, 1)};
  clamped.row = static_cast<std::int16_t>(
      std::min<long>(clamped.row, std::max<long>(1, kMostCells / clamped.column)));
  if (clamped == terminalSize_) return;
  terminalSize_ = clamped;
  shown_.assign(static_cast<std::size_t>(terminalSize_.column) * terminalSize_.row, ShownCell{});
  invalidate();
}

void TerminalRenderer::invalidate() {
  cleared_ = false;
  cursor_ = {};
  penKnown_ = false;
  titleKnown_ = false;
  cursorAtModel_ = false;
}

void TerminalRenderer::forgetCells() {
  forgetRows(0, terminalSize_.row - 1);
  cursor_ = {};
  penKnown_ = false;
  cursorAtModel_ = false;
}

void TerminalRenderer::forgetRows(int first, int last) {
  first = std::max(first, 0);
  last = std::min<int>(last, terminalSize_.row - 1);
  for (int row = first; row <= last; ++row) {
    auto begin = shown_.begin() + static_cast<long>(row) * terminalSize_.column;
    std::fill(begin, begin + terminalSize_.column, kUnknownCell);
  }
}

void TerminalRenderer::render(const ScreenBuffer& model, std::string& out) {
  if (sequenceOpen_) {
    // The terminal's replacement for what the echo left open and the closing
    // character land on cells that are then drawn again, like every other.
    out += kEndOpenSequence;
    forgetCells();
    sequenceOpen_ = false;
  }
  const bool utf8 = localeIsUtf8();
  if (utf8 != utf8_) {
    forgetRows(0, terminalSize_.row - 1);
    utf8_ = utf8;
  }
  if (!titleKnown_ || title_ != model.title()) {
    appendTitle(out, model.title(), utf8);
    title_ = model.title();
    titleKnown_ = true;
  }

  const std::vector<Glyph> glyphs = terminalGlyphs(model, terminalSize_, utf8);
  std::vector<ShownCell> target(glyphs.size());
  std::transform(glyphs.begin(), glyphs.end(), target.begin(), shownCell);

  std::string body;
  Pen pen{cursor_, pen_, penKnown_};
  bool drawn = false;
  // A repaint also makes sure the cursor shows, whatever an update cut short left.
  const bool repaint = !cleared_;
  if (repaint) {
    useColours(pen, body, {});
    body += kClearScreen;
    pen.cursor = {{0, 0}, true, false};
    std::fill(shown_.begin(), shown_.end(), ShownCell{});
    cleared_ = true;
  } else if (model.scrollCount() != scrollCount_) {
    // The model scrolled: scrolling the terminal alike may leave far less to draw.
    const int shift = bestScroll(shown_, target, terminalSize_);
    if (shift != 0) {
      Pen scrolledPen = pen;
      std::vector<ShownCell> scrolled = shown_;
      std::string scrolledBody;
      scrollBy(scrolledPen, scrolledBody, scrolled, terminalSize_, shift);
      drawDifferences(scrolledPen, scrolledBody, scrolled, target, terminalSize_, utf8);
      drawDifferences(pen, body, shown_, target, terminalSize_, utf8);
      if (scrolledBody.size() < body.size()) {
        pen = scrolledPen;
        body = std::move(scrolledBody);
        shown_ = std::move(scrolled);
      }
      drawn = true;
    }
  }
  if (!drawn) drawDifferences(pen, body, shown_, target, terminalSize_, utf8);
  scrollCount_ = model.scrollCount();

  const Coord cursor = model.cursor();
  const Coord shownCursor{std::min<std::int16_t>(cursor.column, terminalSize_.column - 1),
                          std::min<std::int16_t>(cursor.row, terminalSize_.row - 1)};
  moveTo(pen, body, shownCursor);
  useColours(pen, body, terminalColours(model.attributes()));

  if (repaint || body.size() > kHideCursorAbove) {
    out += kHideCursor;
    out += body;
    out += kShowCursor;
  } else {
    out += body;
  }
  cursor_ = pen.cursor;
  pen_ = pen.colours;
  penKnown_ = pen.coloursKnown;
  modelSize_ = model.size();
  cursorAtModel_ = shownCursor == cursor;
}

void TerminalRenderer::applyEcho(std::string_view typed) {
  // The terminal reads an echo in pieces that may split it anywhere, and some
  // terminals decode each piece as it starts; so any byte above 0x7F may leave
  // a UTF-8 sequence waiting.
  sequenceOpen_ = sequenceOpen_ || std::any_of(typed.begin(), typed.end(), [](char byte) {
                    return static_cast<unsigned char>(byte) > 0x7F;
                  });
  if (!cleared_ || typed.empty()) return;
  const int columns = terminalSize_.column;
  const int rows = terminalSize_.row;
  const int wrapColumn = std::min<int>(columns, modelSize_.column);

  bool predictable = cursorAtModel_ && cursor_.known && !cursor_.pendingWrap;
  int column = cursor_.position.column;
  int row = cursor_.position.row;
  for (std::size_t i = 0; predictable && i < typed.size(); ++i) {
    const char byte = typed[i];
    if (byte == '\n') {
      const bool bothMoveDown = row + 1 < modelSize_.row && row + 1 < rows;
      const bool bothScroll = row + 1 == modelSize_.row && row + 1 == rows;
      predictable = bothMoveDown || bothScroll;
      column = 0;
      if (bothMoveDown) ++row;
    } else if (byte >= kFirstPrintable && byte <= kLastPrintable) {
      // The model wraps the moment its last column is written; the terminal waits.
      predictable = column + 1 < wrapColumn;
      ++column;
    } else {
      predictable = false;
    }
  }

  if (!predictable) {
    int newlines = 0;
    for (const char byte : typed) newlines += byte == '\n';
    const int cells = cursor_.position.column + kWidestEcho * static_cast<int>(typed.size());
    const int lastTouched = cursor_.position.row + newlines + cells / columns;
    if (!cursor_.known || lastTouched >= rows - 1) {
      // The terminal may have scrolled: nothing is where it was.
      forgetRows(0, rows - 1);
    } else {
      forgetRows(cursor_.position.row, lastTouched);
    }
    cursor_ = {};
    penKnown_ = false;
    cursorAtModel_ = false;
    return;
  }

  column = cursor_.position.column;
  row = cursor_.position.row;
  for (const char byte : typed) {
    if (byte == '\n') {
      column = 0;
      if (row + 1 < rows) {
        ++row;
        continue;
      }
      std::move(shown_.begin() + columns, shown_.end(), shown_.begin());
      // What the terminal fills a new row with depends on the terminal.
      forgetRows(rows - 1, rows - 1);
      continue;
    }
    ShownCell* line = shown_.data() + static_cast<std::size_t>(row) * columns;
    if (line[column].width == 0 && column > 0) line[column - 1] = kUnknownCell;
    if (line[column].width == 2 && column + 1 < columns) line[column + 1] = kUnknownCell;
    line[column] = {static_cast<char32_t>(byte), 1, pen_};
    if (byte == ' ') line[column].colours.foreground = kThemeColour;
    ++column;
  }
  cursor_.position = at(column, row);
}

std::string TerminalRenderer::restoreSequence() const {
  std::string sequence(kResetColours);
  sequence += kShowCursor;
  if (!cursor_.known || cursor_.pendingWrap || cursor_.position.column != 0) sequence += "\r\n";
  return sequence;
}
