#include "platform/windows/answer_on_console.h"

#include <algorithm>

#include "platform/text/utf8_encoding.h"

namespace {

constexpr std::int16_t kRowsOfCopy = 2;
constexpr const char* kCtrlZShown = "^Z";

std::string cellText(const Cell& cell) {
  std::string text;
  appendUtf8(text, cell.character);
  for (const char32_t mark : cell.marks) {
    if (mark != 0) appendUtf8(text, mark);
  }
  return text;
}

}  // namespace

void AnswerOnConsole::begin(ConsoleDevice& console) {
  ScreenBufferInfo info;
  if (!console.readScreenBufferInfo(info)) info = {};
  const Coord size{std::max<std::int16_t>(1, info.size.column), kRowsOfCopy};
  row_ = ScreenBuffer(size, size);
  row_.setAttributes(info.attributes);
  const auto cells = static_cast<std::uint32_t>(size.column) * kRowsOfCopy;
  row_.fillAttribute(info.attributes, cells, {0, 0});
  consoleRow_ = info.cursor.row;
  origin_ = info.cursor.column;
  row_.setCursor({origin_, 0});
  shownColumns_ = 0;
  endAsked_ = false;
  editor_.begin(row_);
}

LineEditor::Outcome AnswerOnConsole::apply(const Key& key, ConsoleDevice& console) {
  if (endAsked_) return applyAfterCtrlZ(key, console);
  if (key.kind == KeyKind::EndOfInput) {
    // Within a line Ctrl-Z is no end; the console would keep it as a character.
    if (!editor_.text().empty()) return LineEditor::Outcome::Editing;
    endAsked_ = true;
    row_.setCursor({origin_, 0});
    row_.write(kCtrlZShown);
    show(console);
    return LineEditor::Outcome::Editing;
  }
  const LineEditor::Outcome outcome = editor_.apply(key, row_);
  show(console);
  return outcome;
}

LineEditor::Outcome AnswerOnConsole::applyAfterCtrlZ(const Key& key, ConsoleDevice& console) {
  if (key.kind == KeyKind::Enter) {
    endInput(console);
    return LineEditor::Outcome::InputEnded;
  }
  if (key.kind != KeyKind::EraseCharacter && key.kind != KeyKind::EraseLine) {
    return LineEditor::Outcome::Editing;
  }
  takeBackCtrlZ();
  show(console);
  return LineEditor::Outcome::Editing;
}

// Its marks go: the line is empty again.
void AnswerOnConsole::takeBackCtrlZ() {
  if (!endAsked_) return;
  endAsked_ = false;
  row_.fillCharacter(U' ', static_cast<std::uint32_t>(std::char_traits<char>::length(kCtrlZShown)),
                     {origin_, 0});
  row_.setCursor({origin_, 0});
}

void AnswerOnConsole::endInput(ConsoleDevice& console) {
  takeBackCtrlZ();
  editor_.apply({KeyKind::EndOfInput, {}, {}}, row_);
  show(console);
}

std::string AnswerOnConsole::takeLine() {
  endAsked_ = false;
  return editor_.takeLine();
}

int AnswerOnConsole::drawnColumns() const {
  const std::span<const Cell> cells = row_.row(0);
  Cell blank;
  blank.attributes = row_.attributes();
  int last = origin_;
  for (int column = origin_; column < static_cast<int>(cells.size()); ++column) {
    if (cells[static_cast<std::size_t>(column)] != blank) last = column + 1;
  }
  return last - origin_;
}

// The row's cells from the answer's start, as far as anything was ever shown,
// so that what was erased is blanked; then the cursor where the editor has it,
// or the line end.
void AnswerOnConsole::show(ConsoleDevice& console) {
  shownColumns_ = std::max(shownColumns_, drawnColumns());
  const std::span<const Cell> cells = row_.row(0);
  std::string text;
  for (int column = origin_; column < origin_ + shownColumns_; ++column) {
    const Cell& cell = cells[static_cast<std::size_t>(column)];
    if (cell.width != 0) text += cellText(cell);
  }
  console.setCursorPosition({origin_, consoleRow_});
  console.writeText(text);
  if (row_.cursor().row > 0) {
    // Enter: the line ends after the answer, as the console's echo ends it.
    console.setCursorPosition({static_cast<std::int16_t>(origin_ + drawnColumns()), consoleRow_});
    console.writeText("\n");
  } else {
    console.setCursorPosition({row_.cursor().column, consoleRow_});
  }
}
