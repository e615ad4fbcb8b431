/*
 * Keeps the screen as one row-major array of cells and applies fills, cursor moves and text to it.
 * Text enters through write, which splits it into line breaks, runs of printable ASCII and single
 * decoded characters; these advance the cursor and may scroll the grid. Two rules hold between
 * calls: the cursor lies inside the buffer, and a wide character's two halves are replaced
 * together. The index of the last written cell lets a combining mark find its character, so
 * operations that move the cursor or renumber cells must shift or drop it.
 */
#include "platform/model/screen_buffer.h"

#include <algorithm>

#include "platform/text/text_characters.h"
#include "platform/text/text_encoding.h"
#include "platform/text/utf8_encoding.h"

namespace {

bool isValidSize(Coord size) {
  // Both sides are tested before the product, since two negative sizes would multiply to a
  // positive count. 84 x 30 gives 2520 cells, far below the limit of 4194304.
  return size.column > 0 && size.row > 0 && static_cast<long>(size.column) * size.row <= kMostCells;
}

std::int16_t width(WindowRect window) {
  // The corners are inclusive, hence the 1: left 0 and right 83 make 84 columns.
  return window.right - window.left + 1;
}
std::int16_t height(WindowRect window) {
  return window.bottom - window.top + 1;
}

}  // namespace

// An unusable size becomes 1 x 1, so there is at least one cell for the cursor to stand on. The
// window is likewise at least one cell, even when the largest window is given as zero.
ScreenBuffer::ScreenBuffer(Coord size, Coord largestWindow)
    : size_(isValidSize(size) ? size : Coord{1, 1}), largestWindow_(largestWindow) {
  cells_.assign(static_cast<std::size_t>(size_.column) * size_.row, Cell{});
  const std::int16_t columns =
      std::max<std::int16_t>(1, std::min(size_.column, largestWindow_.column));
  const std::int16_t rows = std::max<std::int16_t>(1, std::min(size_.row, largestWindow_.row));
  window_ = {0, 0, static_cast<std::int16_t>(columns - 1), static_cast<std::int16_t>(rows - 1)};
}

ScreenBufferInfo ScreenBuffer::info() const {
  return {size_, cursor_, attributes_, window_, largestWindow_};
}

bool ScreenBuffer::setSize(Coord size) {
  // The window must still fit, so a caller that shrinks both has to shrink the window first.
  if (!isValidSize(size) || size.column < width(window_) || size.row < height(window_)) {
    return false;
  }
  // Rows are copied one at a time because a new column count changes where each row starts in the
  // array; cells beyond the old size stay default blanks.
  std::vector<Cell> resized(static_cast<std::size_t>(size.column) * size.row, Cell{});
  const int keptColumns = std::min(size.column, size_.column);
  const int keptRows = std::min(size.row, size_.row);
  for (int row = 0; row < keptRows; ++row) {
    const auto kept = resized.begin() + static_cast<long>(row) * size.column;
    std::copy_n(cells_.begin() + static_cast<long>(row) * size_.column, keptColumns, kept);
    // A wide character cut by the new edge has lost its right half.
    Cell& last = kept[keptColumns - 1];
    if (last.width == 2) last = {U' ', last.attributes, 1};
  }
  cells_ = std::move(resized);
  size_ = size;
  // The remembered index was counted with the old row length and would now point at another cell.
  lastWritten_.reset();
  cursor_.column = std::min<std::int16_t>(cursor_.column, size_.column - 1);
  cursor_.row = std::min<std::int16_t>(cursor_.row, size_.row - 1);
  // The window keeps its size and moves back inside the buffer.
  const std::int16_t left = std::min<std::int16_t>(window_.left, size_.column - width(window_));
  // Cannot go negative, because sizes smaller than the window were refused above. For columns, a
  // window from 20 to 99 in a buffer cut to 90 moves to left 10, right 89.
  const std::int16_t top = std::min<std::int16_t>(window_.top, size_.row - height(window_));
  window_ = {left, top, static_cast<std::int16_t>(left + width(window_) - 1),
             static_cast<std::int16_t>(top + height(window_) - 1)};
  return true;
}

bool ScreenBuffer::setWindow(WindowRect window) {
  // A window that breaks a limit is refused whole, not clamped, and the current one stays.
  if (window.left < 0 || window.top < 0 || window.right < window.left ||
      window.bottom < window.top || window.right >= size_.column || window.bottom >= size_.row ||
      width(window) > largestWindow_.column || height(window) > largestWindow_.row) {
    return false;
  }
  window_ = window;
  return true;
}

// Out of line: inlined, GCC 12 sees a false overlap in the string copy
// (-Wrestrict). It can move into the header once GCC 13 is the oldest compiler built with.
void ScreenBuffer::setTitle(std::u32string_view title) {
  title_.assign(title.begin(), title.end());
}

bool ScreenBuffer::contains(Coord position) const {
  return position.column >= 0 && position.row >= 0 && position.column < size_.column &&
         position.row < size_.row;
}

std::size_t ScreenBuffer::indexOf(Coord position) const {
  return static_cast<std::size_t>(position.row) * size_.column + position.column;
}

// Changes characters and drops their marks but leaves attributes alone; fillAttribute does the
// reverse.
bool ScreenBuffer::fillCharacter(char32_t character, std::uint32_t count, Coord first) {
  if (!contains(first)) return false;
  lastWritten_.reset();
  const std::size_t begin = indexOf(first);
  // Clamping against the cells that remain stops the fill at the buffer's end and keeps a huge
  // count from overflowing the sum.
  const std::size_t end = begin + std::min<std::size_t>(count, cells_.size() - begin);
  // A count of 0 succeeds here, before end - 1 could fall in front of begin.
  if (end == begin) return true;
  const bool plain = character >= kFirstPrintable && character <= kLastPrintable;
  if (!plain && (characterWidth(character) != CharacterWidth::Narrow ||
                 (character > 0x7F && !localeIsUtf8()))) {
    character = replacementCharacter(localeIsUtf8());
  }
  // Only the two ends can cut a wide character whose other half lies outside the fill; halves in
  // between are overwritten together.
  breakWideCharacter(begin);
  breakWideCharacter(end - 1);
  for (std::size_t i = begin; i < end; ++i) {
    Cell& cell = cells_[i];
    cell.character = character;
    cell.width = 1;
    cell.marks = {};
  }
  return true;
}

bool ScreenBuffer::fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first) {
  if (!contains(first)) return false;
  lastWritten_.reset();
  const std::size_t begin = indexOf(first);
  const std::size_t end = begin + std::min<std::size_t>(count, cells_.size() - begin);
  for (std::size_t i = begin; i < end; ++i) cells_[i].attributes = attributes;
  return true;
}

bool ScreenBuffer::setCursor(Coord position) {
  if (!contains(position)) return false;
  cursor_ = position;
  // After an explicit move a mark belongs to the cell left of the new position, not to the text
  // written earlier.
  lastWritten_.reset();
  return true;
}

void ScreenBuffer::write(std::string_view text) {
  const bool utf8 = localeIsUtf8();
  while (!text.empty()) {
    // A row that text has just filled has already wrapped, so a line break right after it leaves
    // an empty row.
    if (text.front() == '\n') {
      newLine();
      lastWritten_.reset();
      text.remove_prefix(1);
      continue;
    }
    // The run ends at the row's edge and the loop takes up the rest: with 84 columns and the
    // cursor at 80, seven letters go out as four, then three on the next row.
    const std::size_t plain = plainRunLength(text);
    if (plain > 0) {
      putPlainRun(text.substr(0, plain));
      text.remove_prefix(plain);
      continue;
    }
    const TextCharacter read = readCharacter(text, utf8);
    text.remove_prefix(read.length);
    switch (read.width) {
      case CharacterWidth::Mark:
        joinMark(read.character);
        break;
      case CharacterWidth::Wide:
        // In a buffer one column wide, moving to the next row would never make room for two cells.
        if (size_.column < 2) {
          putCharacter(replacementCharacter(utf8), false);
          break;
        }
        // Like a terminal, a console leaves the last cell as it is when a
        // wide character does not fit beside it.
        if (cursor_.column + 1 == size_.column) newLine();
        putCharacter(read.character, true);
        break;
      default:
        putCharacter(read.character, false);
    }
  }
}

// The printable ASCII that starts `text`, as far as the cursor's row goes:
// one cell a byte, written in one go.
std::size_t ScreenBuffer::plainRunLength(std::string_view text) const {
  // At least 1, since the cursor never rests past the last column; a result of 0 therefore means
  // the next byte is not printable ASCII.
  const auto room = static_cast<std::size_t>(size_.column - cursor_.column);
  std::size_t length = 0;
  while (length < room && length < text.size() && text[length] >= kFirstPrintable &&
         text[length] <= kLastPrintable) {
    ++length;
  }
  return length;
}

// Expects a run that is not empty and fits in the cursor's row, as plainRunLength measures it, so
// one newLine at most is needed.
void ScreenBuffer::putPlainRun(std::string_view run) {
  const std::size_t begin = indexOf(cursor_);
  const std::size_t end = begin + run.size();
  breakWideCharacter(begin);
  breakWideCharacter(end - 1);
  Cell* cell = cells_.data() + begin;
  for (const char byte : run) {
    *cell++ = {static_cast<char32_t>(byte), attributes_, 1};
  }
  // Set before newLine, because a scroll has to shift this index along with the cells.
  lastWritten_ = end - 1;
  const int next = cursor_.column + static_cast<int>(run.size());
  if (next >= size_.column) {
    newLine();
  } else {
    cursor_.column = static_cast<std::int16_t>(next);
  }
}

// A wide character needs a second column to the right of the cursor; write makes sure of it before
// calling.
void ScreenBuffer::putCharacter(char32_t character, bool wide) {
  const std::size_t index = indexOf(cursor_);
  breakWideCharacter(index);
  cells_[index] = {character, attributes_, static_cast<std::uint8_t>(wide ? 2 : 1)};
  if (wide) {
    // If this cell was a right half, the call for index has already blanked it. What can remain is
    // the left half of another character, whose partner at index + 2 is blanked now.
    breakWideCharacter(index + 1);
    cells_[index + 1] = {0, attributes_, 0};
  }
  lastWritten_ = index;
  const int next = cursor_.column + (wide ? 2 : 1);
  if (next >= size_.column) {
    newLine();
  } else {
    cursor_.column = static_cast<std::int16_t>(next);
  }
}

void ScreenBuffer::joinMark(char32_t mark) {
  std::size_t index = 0;
  // The remembered cell wins over the cursor, so a mark still joins a character that filled the
  // last column after the cursor has wrapped to the next row.
  if (lastWritten_) {
    index = *lastWritten_;
  } else if (cursor_.column > 0) {
    index = indexOf(cursor_) - 1;
    // Steps from the right half of a wide character to the left half, which carries the marks.
    if (cells_[index].width == 0 && cursor_.column > 1) --index;
  } else {
    // At the start of a row nothing stands before it to join.
    return;
  }
  auto& marks = cells_[index].marks;
  const auto free = std::find(marks.begin(), marks.end(), char32_t{0});
  // With no free slot the mark is dropped.
  if (free != marks.end()) *free = mark;
}

// The cell at index itself is left as it was, so callers must overwrite it afterwards. The blanked
// half keeps its own attributes.
void ScreenBuffer::breakWideCharacter(std::size_t index) {
  const Cell& cell = cells_[index];
  std::size_t other = index;
  if (cell.width == 2 && index + 1 < cells_.size()) other = index + 1;
  if (cell.width == 0 && index > 0) other = index - 1;
  if (other != index) cells_[other] = {U' ', cells_[other].attributes, 1};
}

void ScreenBuffer::newLine() {
  cursor_.column = 0;
  if (cursor_.row + 1 < size_.row) {
    ++cursor_.row;
  } else {
    // The cursor stays on the last row, and the text moves up beneath it.
    scrollUp();
  }
}

void ScreenBuffer::scrollUp() {
  // Moving towards the front is well defined although the ranges overlap. In a buffer of one row
  // nothing moves and the fill below simply clears it.
  std::move(cells_.begin() + size_.column, cells_.end(), cells_.begin());
  std::fill(cells_.end() - size_.column, cells_.end(), Cell{U' ', attributes_, 1});
  ++scrollCount_;
  const auto columns = static_cast<std::size_t>(size_.column);
  // With 84 columns, index 2519 becomes 2435; a character in the top row has scrolled away, so
  // nothing is left to join.
  if (lastWritten_ && *lastWritten_ >= columns) {
    *lastWritten_ -= columns;
  } else {
    lastWritten_.reset();
  }
}

const Cell& ScreenBuffer::cell(Coord position) const {
  // Shared by all calls, so the returned reference stays valid for a position outside the buffer,
  // which reads as a default blank.
  static const Cell outside;
  return contains(position) ? cells_[indexOf(position)] : outside;
}

std::span<const Cell> ScreenBuffer::row(int row) const {
  if (row < 0 || row >= size_.row) return {};
  return std::span(cells_).subspan(static_cast<std::size_t>(row) * size_.column,
                                   static_cast<std::size_t>(size_.column));
}

std::string ScreenBuffer::rowText(int row) const {
  std::string text;
  for (const Cell& cell : this->row(row)) {
    // The left half has already supplied the character, so a row with wide characters yields fewer
    // characters than columns.
    if (cell.width == 0) continue;
    appendUtf8(text, cell.character);
    for (const char32_t mark : cell.marks) {
      if (mark != 0) appendUtf8(text, mark);
    }
  }
  return text;
}

std::string ScreenBuffer::trimmedRowText(int row) const {
  std::string text = rowText(row);
  // In a row of blanks the search returns npos, and adding 1 wraps it to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
