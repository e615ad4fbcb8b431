#include "platform/terminal/rendering/terminal_renderer.h"

#include <algorithm>

#include "platform/terminal/rendering/console_lines.h"
#include "platform/terminal/rendering/row_drawing.h"
#include "platform/terminal/rendering/scroll_match.h"
#include "platform/terminal/rendering/terminal_pen.h"
#include "platform/terminal/rendering/terminal_view_cells.h"
#include "platform/text/character_width.h"
#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

// Above this many bytes an update may reach the terminal in more than one
// read (a network packet carries about 1400), and a wandering cursor shows.
constexpr std::size_t kHideCursorAbove = 1024;

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kResetColours = "\x1b[0m";
constexpr std::string_view kTitleStart = "\x1b]2;";
constexpr std::string_view kTitleEnd = "\x07";
// xterm's stack of titles (also VTE's, kitty's, foot's, alacritty's, tmux's):
// the window's and the icon's titles saved, and given back.
constexpr std::string_view kPushTitles = "\x1b[22;0t";
constexpr std::string_view kPopTitles = "\x1b[23;0t";

bool isShowableInTitle(char32_t character, bool utf8) {
  if (!utf8 && character > static_cast<char32_t>(kLastPrintable)) return false;
  const CharacterWidth width = characterWidth(character);
  return width == CharacterWidth::Narrow || width == CharacterWidth::Wide;
}

// The sequence that sets the terminal's title to `title` as the terminal may
// show it: cut to the console's 1023 characters, with the replacement for
// anything that is not a character of one or two cells to show in the
// locale's encoding.
void appendTitle(std::string& out, const std::u32string& title, bool utf8) {
  out += kTitleStart;
  const std::size_t length = std::min(title.size(), kLongestTitle);
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t character = title[i];
    appendUtf8(out, isShowableInTitle(character, utf8) ? character : replacementCharacter(utf8));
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
  shown_.assign(static_cast<std::size_t>(terminalSize_.column) * terminalSize_.row, Cell{});
  invalidate();
}

void TerminalRenderer::invalidate() {
  cleared_ = false;
  forgetPen();
  titleKnown_ = false;
}

void TerminalRenderer::render(const ScreenBuffer& model, std::string& out, int viewTop,
                              int viewLeft) {
  sendTitle(model, out);
  const std::vector<Cell> target = cellsInView(model, viewTop, terminalSize_, viewLeft);
  std::string body;
  Pen pen = pen_;
  // A repaint also makes sure the cursor shows as wanted, whatever an update
  // cut short left.
  const bool repaint = !cleared_;
  if (repaint) {
    useColours(pen, body, {});
    body += kClearScreen;
    pen.cursor = {{0, 0}, true, false};
    std::fill(shown_.begin(), shown_.end(), Cell{});
    cleared_ = true;
    cursorShown_ = std::nullopt;
    drawDifferences(pen, body, shown_, target, terminalSize_);
  } else if (viewLeft == viewLeft_ &&
             (model.scrollCount() != scrollCount_ || viewTop != viewTop_)) {
    drawScrolled(pen, body, target);
  } else {
    drawDifferences(pen, body, shown_, target, terminalSize_);
  }
  scrollCount_ = model.scrollCount();
  viewTop_ = viewTop;
  viewLeft_ = viewLeft;

  // Out of view the cursor is hidden, as a console window shows no cursor
  // outside it.
  const Coord cursor{static_cast<std::int16_t>(model.cursor().column - viewLeft),
                     static_cast<std::int16_t>(model.cursor().row - viewTop)};
  const bool inView = cursor.column >= 0 && cursor.column < terminalSize_.column &&
                      cursor.row >= 0 && cursor.row < terminalSize_.row;
  // Even hidden it is put where it is in view or nearest, so no wrap is left pending.
  moveTo(
      pen, body,
      {std::clamp<std::int16_t>(cursor.column, 0,
                                static_cast<std::int16_t>(terminalSize_.column - 1)),
       std::clamp<std::int16_t>(cursor.row, 0, static_cast<std::int16_t>(terminalSize_.row - 1))});
  useColours(pen, body, terminalColours(model.attributes()));

  // A terminal takes an update this short in one read and draws it whole, so
  // its cursor is only ever seen where the update leaves it.
  const bool showsMoving = repaint || body.size() > kHideCursorAbove;
  if ((showsMoving || !inView) && cursorShown_ != false) {
    out += kHideCursor;
    cursorShown_ = false;
  }
  out += body;
  if (inView && cursorShown_ != true) {
    out += kShowCursor;
    cursorShown_ = true;
  }
  pen_ = pen;
}

void TerminalRenderer::sendTitle(const ScreenBuffer& model, std::string& out) {
  if (titleKnown_ && title_ == model.title()) return;
  if (titleStack_ && !titlePushed_) {
    out += kPushTitles;
    titlePushed_ = true;
  }
  appendTitle(out, model.title(), localeIsUtf8());
  title_ = model.title();
  titleKnown_ = true;
}

// What the terminal shows moved: scrolling it alike may leave far less to draw.
void TerminalRenderer::drawScrolled(Pen& pen, std::string& body, const std::vector<Cell>& target) {
  const int shift = bestScroll(shown_, target, terminalSize_);
  if (shift == 0) {
    drawDifferences(pen, body, shown_, target, terminalSize_);
    return;
  }
  Pen scrolledPen = pen;
  std::vector<Cell> scrolled = shown_;
  std::string scrolledBody;
  scrollDown(scrolledPen, scrolledBody, scrolled, terminalSize_, -shift);
  drawDifferences(scrolledPen, scrolledBody, scrolled, target, terminalSize_);
  drawDifferences(pen, body, shown_, target, terminalSize_);
  if (scrolledBody.size() < body.size()) {
    pen = scrolledPen;
    body = std::move(scrolledBody);
    shown_ = std::move(scrolled);
  }
}

void TerminalRenderer::leaveAsLines(const ScreenBuffer& model, std::string& out) {
  if (cursorShown_ != false) {
    out += kHideCursor;
    cursorShown_ = false;
  }
  appendConsoleLines(pen_, out, model, terminalSize_);
  // Known at column 0, so the restore starts no line of its own.
  pen_.cursor.known = true;
  cleared_ = false;
}

std::string TerminalRenderer::restoreSequence() const {
  std::string sequence(kResetColours);
  sequence += kShowCursor;
  const TerminalCursor& cursor = pen_.cursor;
  if (!cursor.known || cursor.pendingWrap || cursor.position.column != 0) {
    sequence += pen_.lineFeedReturns ? "\n" : "\r\n";
  }
  if (titlePushed_) sequence += kPopTitles;
  return sequence;
}

void TerminalRenderer::setPalette(const Palette& palette) {
  if (palette == pen_.palette) return;
  pen_.palette = palette;
  // What the terminal shows was spelled in the old colours: every cell is
  // drawn again, in place, without a clear.
  std::fill(shown_.begin(), shown_.end(), kUnknownCell);
  forgetPen();
}

void TerminalRenderer::setLineFeedReturns(bool returns) {
  pen_.lineFeedReturns = returns;
}

void TerminalRenderer::forgetPen() {
  pen_.cursor = {};
  pen_.coloursKnown = false;
}

void TerminalRenderer::titleGivenBack() {
  titlePushed_ = false;
  titleKnown_ = false;
}
