#include "platform/posix/terminal_renderer.h"

#include <algorithm>

#include "platform/posix/row_drawing.h"
#include "platform/posix/scroll_match.h"
#include "platform/posix/terminal_pen.h"
#include "platform/posix/terminal_title.h"
#include "platform/posix/terminal_view_cells.h"
#include "platform/text_encoding.h"

namespace {

constexpr long kMostCells = 1L << 22;
// Above this many bytes an update takes long enough for a wandering cursor to show.
constexpr std::size_t kHideCursorAbove = 128;
constexpr char kFirstPrintable = 0x20;
constexpr char kLastPrintable = 0x7E;
// The most cells a typed byte can take when the terminal echoes it: ^X, or a tab.
constexpr int kWidestEcho = 8;

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kResetColours = "\x1b[0m";
// Ends a UTF-8 sequence that an echo left unfinished. Some terminals keep one
// decoder for text that starts with a byte above 0x7F and another for the
// rest, so both get a character: U+00A2 (a lead byte, and no byte of it is a C1
// control for a terminal that does not decode UTF-8), then after a control a
// blank. All of it lands at the top left and is drawn over.
constexpr std::string_view kEndOpenSequence = "\x1b[H\xC2\xA2\r ";

}  // namespace

TerminalRenderer::TerminalRenderer()
    : shown_(static_cast<std::size_t>(terminalSize_.column) * terminalSize_.row) {}

void TerminalRenderer::setTerminalSize(Coord size) {
  Coord clamped{std::max<std::int16_t>(size.column, 1), std::max<std::int16_t>(size.row, 1)};
  clamped.row = static_cast<std::int16_t>(
      std::min<long>(clamped.row, std::max<long>(1, kMostCells / clamped.column)));
  if (clamped == terminalSize_) return;
  terminalSize_ = clamped;
  shown_.assign(static_cast<std::size_t>(terminalSize_.column) * terminalSize_.row, Cell{});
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

void TerminalRenderer::render(const ScreenBuffer& model, std::string& out, int viewTop) {
  if (sequenceOpen_) {
    // The terminal's replacement for what the echo left open and the closing
    // character land on cells that are then drawn again, like every other.
    out += kEndOpenSequence;
    forgetCells();
    sequenceOpen_ = false;
  }
  if (!titleKnown_ || title_ != model.title()) {
    if (titleStack_ && !titlePushed_) {
      out += kPushTitles;
      titlePushed_ = true;
    }
    appendTitle(out, model.title(), localeIsUtf8());
    title_ = model.title();
    titleKnown_ = true;
  }

  const std::vector<Cell> target = cellsInView(model, viewTop, terminalSize_);
  std::string body;
  Pen pen{cursor_, pen_, penKnown_, palette_};
  bool drawn = false;
  // A repaint also makes sure the cursor shows, whatever an update cut short left.
  const bool repaint = !cleared_;
  if (repaint) {
    useColours(pen, body, {});
    body += kClearScreen;
    pen.cursor = {{0, 0}, true, false};
    std::fill(shown_.begin(), shown_.end(), Cell{});
    cleared_ = true;
  } else if (model.scrollCount() != scrollCount_ || viewTop != viewTop_ || echoScrolled_) {
    // What the terminal shows moved: scrolling it alike may leave far less to draw.
    const int shift = bestScroll(shown_, target, terminalSize_);
    if (shift != 0) {
      Pen scrolledPen = pen;
      std::vector<Cell> scrolled = shown_;
      std::string scrolledBody;
      scrollBy(scrolledPen, scrolledBody, scrolled, terminalSize_, shift);
      drawDifferences(scrolledPen, scrolledBody, scrolled, target, terminalSize_);
      drawDifferences(pen, body, shown_, target, terminalSize_);
      if (scrolledBody.size() < body.size()) {
        pen = scrolledPen;
        body = std::move(scrolledBody);
        shown_ = std::move(scrolled);
      }
      drawn = true;
    }
  }
  if (!drawn) drawDifferences(pen, body, shown_, target, terminalSize_);
  scrollCount_ = model.scrollCount();
  viewTop_ = viewTop;
  echoScrolled_ = false;

  const Coord cursor = model.cursor();
  const Coord inView{cursor.column, static_cast<std::int16_t>(cursor.row - viewTop)};
  const Coord shownCursor{
      std::clamp<std::int16_t>(inView.column, 0,
                               static_cast<std::int16_t>(terminalSize_.column - 1)),
      std::clamp<std::int16_t>(inView.row, 0, static_cast<std::int16_t>(terminalSize_.row - 1))};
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
  modelCursorRow_ = cursor.row;
  modelAttributes_ = model.attributes();
  cursorAtModel_ = shownCursor == inView;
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
  int modelRow = modelCursorRow_;
  for (std::size_t i = 0; predictable && i < typed.size(); ++i) {
    const char byte = typed[i];
    if (byte == '\n') {
      const bool modelMovesDown = modelRow + 1 < modelSize_.row;
      // Where the terminal scrolls, the model scrolls too, or its view
      // follows the cursor down.
      predictable = row + 1 < rows ? modelMovesDown : true;
      column = 0;
      if (row + 1 < rows) ++row;
      if (modelMovesDown) ++modelRow;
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
      ++modelCursorRow_;
      if (row + 1 < rows) {
        ++row;
        continue;
      }
      std::move(shown_.begin() + columns, shown_.end(), shown_.begin());
      // What the terminal fills a new row with depends on the terminal.
      forgetRows(rows - 1, rows - 1);
      echoScrolled_ = true;
      continue;
    }
    Cell* line = shown_.data() + static_cast<std::size_t>(row) * columns;
    if (line[column].width == 0 && column > 0) line[column - 1] = kUnknownCell;
    if (line[column].width == 2 && column + 1 < columns) line[column + 1] = kUnknownCell;
    line[column] = {static_cast<char32_t>(byte), modelAttributes_, 1};
    ++column;
  }
  cursor_.position = at(column, row);
}

std::string TerminalRenderer::restoreSequence() const {
  std::string sequence(kResetColours);
  sequence += kShowCursor;
  if (!cursor_.known || cursor_.pendingWrap || cursor_.position.column != 0) sequence += "\r\n";
  if (titlePushed_) sequence += kPopTitles;
  return sequence;
}

void TerminalRenderer::setPalette(const Palette& palette) {
  if (palette == palette_) return;
  palette_ = palette;
  // What the terminal shows was spelled in the old colours.
  forgetCells();
}

void TerminalRenderer::titleGivenBack() {
  titlePushed_ = false;
  titleKnown_ = false;
}
