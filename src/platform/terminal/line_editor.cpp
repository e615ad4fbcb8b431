/*
 * Holds a typed answer as a list of characters, each with its bytes and column width, and edits it
 * one key at a time. A key passed to apply changes the list or the edit position, then draw
 * rewrites the visible part of the answer into the screen model from the origin that begin
 * recorded. Enter or end of input stores the finished text in line_, which takeLine hands over; it
 * must be fetched before the next key, since apply on an inactive editor begins afresh and clears
 * it.
 */
#include "platform/terminal/line_editor.h"

#include <algorithm>

namespace {

// A scratch row wide enough for a character after a narrow one.
constexpr Coord kScratchRow{8, 1};

// The columns the console gives a character typed after a narrow one; so the
// editor places characters exactly as the console model does.
int columnsOf(const std::string& bytes) {
  // Measured by writing into a throwaway buffer: "a" leaves the cursor at column 1, so a character
  // that moves it to 3 is 2 columns wide, and one that leaves it there counts 0.
  ScreenBuffer scratch(kScratchRow, kScratchRow);
  scratch.write("a");
  scratch.write(bytes);
  return std::max(0, scratch.cursor().column - 1);
}

bool isBlank(const std::string& bytes) {
  return bytes == " ";
}

}  // namespace

void LineEditor::begin(const ScreenBuffer& model) {
  active_ = true;
  origin_ = model.cursor();
  typed_.clear();
  bytes_ = 0;
  cursor_ = 0;
  firstShown_ = 0;
  drawnWidth_ = 0;
  line_.clear();
}

std::string LineEditor::text() const {
  std::string text;
  text.reserve(bytes_);
  for (const Typed& typed : typed_) text += typed.bytes;
  return text;
}

LineEditor::Outcome LineEditor::apply(const Key& key, ScreenBuffer& model) {
  if (!active_) begin(model);
  switch (key.kind) {
    case KeyKind::Character:
      insert(key.text);
      break;
    case KeyKind::Tab:
      insert(" ");
      break;
    case KeyKind::EraseCharacter:
      if (cursor_ > 0) {
        --cursor_;
        eraseBefore(cursor_ + 1);
      }
      break;
    case KeyKind::Delete:
      if (cursor_ < typed_.size()) eraseBefore(cursor_ + 1);
      break;
    case KeyKind::EraseLine:
      eraseBefore(0);
      break;
    case KeyKind::EraseWord:
      eraseWord();
      break;
    case KeyKind::Left:
      cursor_ -= cursor_ > 0 ? 1 : 0;
      break;
    case KeyKind::Right:
      cursor_ += cursor_ < typed_.size() ? 1 : 0;
      break;
    case KeyKind::Home:
      cursor_ = 0;
      break;
    case KeyKind::End:
      cursor_ = typed_.size();
      break;
    case KeyKind::Enter:
      return endLine(model, true);
    case KeyKind::EndOfInput:
      return endLine(model, false);
    // These leave the answer unchanged, so nothing is redrawn.
    case KeyKind::PageUp:
    case KeyKind::PageDown:
    case KeyKind::ShiftUp:
    case KeyKind::ShiftDown:
    case KeyKind::PanLeft:
    case KeyKind::PanRight:
    case KeyKind::Ignored:
    case KeyKind::BackgroundColour:
    case KeyKind::DeviceAttributes:
      return Outcome::Editing;
  }
  draw(model);
  return Outcome::Editing;
}

std::string LineEditor::takeLine() {
  active_ = false;
  return std::move(line_);
}

void LineEditor::insert(std::string bytes) {
  // A character that would pass the limit is dropped whole: with 65535 bytes held, a two-byte
  // character is refused but a one-byte one still fits.
  if (bytes_ + bytes.size() > kLongestLine) return;
  bytes_ += bytes.size();
  const int width = columnsOf(bytes);
  typed_.insert(typed_.begin() + static_cast<long>(cursor_), Typed{std::move(bytes), width});
  ++cursor_;
}

// Erases the characters from the edit position up to `to`, or from `to` up to
// it when `to` lies before; the edit position ends at the start of the gap.
void LineEditor::eraseBefore(std::size_t to) {
  const std::size_t first = std::min(to, cursor_);
  const std::size_t last = std::max(to, cursor_);
  for (std::size_t i = first; i < last; ++i) bytes_ -= typed_[i].bytes.size();
  typed_.erase(typed_.begin() + static_cast<long>(first), typed_.begin() + static_cast<long>(last));
  cursor_ = first;
}

// As the terminal's own word erase: the blanks before the edit position, then
// the word before them.
void LineEditor::eraseWord() {
  // With the edit position at the end of "one two  ", start goes from 9 back to 7 over the blanks,
  // then to 4 over the word, leaving "one ".
  std::size_t start = cursor_;
  while (start > 0 && isBlank(typed_[start - 1].bytes)) --start;
  while (start > 0 && !isBlank(typed_[start - 1].bytes)) --start;
  eraseBefore(start);
}

LineEditor::Outcome LineEditor::endLine(ScreenBuffer& model, bool withLineEnd) {
  // The edit position goes to the end first, so that the line feed is written after the whole
  // answer and not from its middle.
  cursor_ = typed_.size();
  draw(model);
  line_ = text();
  active_ = false;
  if (withLineEnd) {
    line_ += '\n';
    model.write("\n");
    return Outcome::LineEnded;
  }
  return Outcome::InputEnded;
}

int LineEditor::roomOnRow(const ScreenBuffer& model) const {
  // The last usable column is kept free for the cursor, so a full row never wraps. With 40 usable
  // columns and the origin at column 30, the room is 39 - 30 = 9.
  const int lastColumn = std::min<int>(kAnswerColumns, model.size().column) - 1;
  return std::max(0, lastColumn - origin_.column);
}

int LineEditor::widthOf(std::size_t from, std::size_t to) const {
  int width = 0;
  for (std::size_t i = from; i < to; ++i) width += typed_[i].width;
  return width;
}

void LineEditor::draw(ScreenBuffer& model) {
  if (!model.contains(origin_)) return;
  const int room = roomOnRow(model);
  // The edit position stays in view; then as much of the answer shows as fits.
  firstShown_ = std::min(firstShown_, cursor_);
  int beforeCursor = widthOf(firstShown_, cursor_);
  while (beforeCursor > room && firstShown_ < cursor_) beforeCursor -= typed_[firstShown_++].width;
  int toEnd = widthOf(firstShown_, typed_.size());
  // Scrolls back when erasing has freed room: with room for 9 and ten narrow characters shown from
  // the fourth, 7 columns are in use, so two more come back into view on the left.
  while (firstShown_ > 0 && toEnd + typed_[firstShown_ - 1].width <= room) {
    --firstShown_;
    toEnd += typed_[firstShown_].width;
    beforeCursor += typed_[firstShown_].width;
  }

  std::string shown;
  int width = 0;
  for (std::size_t i = firstShown_; i < typed_.size() && width + typed_[i].width <= room; ++i) {
    shown += typed_[i].bytes;
    width += typed_[i].width;
  }
  model.setCursor(origin_);
  model.write(shown);
  const int end =
      model.cursor().row == origin_.row ? model.cursor().column : origin_.column + width;
  const int drawn = end - origin_.column;
  // A shorter answer leaves the tail of the previous drawing behind, so the columns it no longer
  // covers are blanked in the current attributes.
  if (drawnWidth_ > drawn) {
    const auto blanks = static_cast<std::uint32_t>(drawnWidth_ - drawn);
    const Coord from{static_cast<std::int16_t>(end), origin_.row};
    model.fillCharacter(U' ', blanks, from);
    model.fillAttribute(model.attributes(), blanks, from);
  }
  drawnWidth_ = drawn;
  model.setCursor(
      {static_cast<std::int16_t>(origin_.column + std::min(beforeCursor, room)), origin_.row});
}
