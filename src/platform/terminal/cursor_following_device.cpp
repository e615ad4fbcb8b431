#include "platform/terminal/cursor_following_device.h"

#include <algorithm>
#include <optional>

namespace {

// The first of `shown` lines that keeps `at` in view, from `first`: where it
// already is if it can, else `at` placed `margin` lines in.
int keepInView(int first, int at, int shown, int margin) {
  if (at >= first && at < first + shown) return first;
  return at - margin;
}

std::optional<TerminalView::Move> viewMove(KeyKind key) {
  switch (key) {
    case KeyKind::PageUp:
      return TerminalView::Move::PageUp;
    case KeyKind::PageDown:
      return TerminalView::Move::PageDown;
    case KeyKind::ShiftUp:
      return TerminalView::Move::RowUp;
    case KeyKind::ShiftDown:
      return TerminalView::Move::RowDown;
    case KeyKind::PanLeft:
      return TerminalView::Move::ColumnLeft;
    case KeyKind::PanRight:
      return TerminalView::Move::ColumnRight;
    default:
      return std::nullopt;
  }
}

}  // namespace

void TerminalView::keepWithin(const ScreenBuffer& model, Coord window) {
  top_ = std::clamp(top_, 0, std::max(0, model.size().row - std::max<int>(window.row, 1)));
  left_ = std::clamp(left_, 0, std::max(0, model.size().column - std::max<int>(window.column, 1)));
}

void TerminalView::follow(const ScreenBuffer& model, Coord window) {
  if (!movedAway_) {
    const int rows = std::max<int>(window.row, 1);
    const int columns = std::max<int>(window.column, 1);
    const Coord cursor = model.cursor();
    // Rows move no further than the cursor asks, so the board above a
    // question stays put. Sideways the row shows from its first column
    // wherever the cursor is in reach of it, so the question reads whole;
    // past that the cursor lands mid-window, so typing on does not shift
    // every column at each key.
    top_ = std::clamp(top_, cursor.row - rows + 1, static_cast<int>(cursor.row));
    left_ = cursor.column < columns ? 0 : keepInView(left_, cursor.column, columns, columns / 2);
  }
  keepWithin(model, window);
}

bool TerminalView::move(Move move, const ScreenBuffer& model, Coord window) {
  const int top = top_;
  const int left = left_;
  switch (move) {
    case Move::PageUp:
      top_ -= window.row;
      break;
    case Move::PageDown:
      top_ += window.row;
      break;
    case Move::RowUp:
      --top_;
      break;
    case Move::RowDown:
      ++top_;
      break;
    case Move::ColumnLeft:
      --left_;
      break;
    case Move::ColumnRight:
      ++left_;
      break;
  }
  keepWithin(model, window);
  const bool moved = top_ != top || left_ != left;
  movedAway_ = movedAway_ || moved;
  return moved;
}

// The program draws or asks: the cursor comes back into view.
bool CursorFollowingDevice::setScreenBufferSize(Coord size) {
  const bool resized = ScreenBufferDevice::setScreenBufferSize(size);
  view_.bringBack();
  followCursor();
  return resized;
}

bool CursorFollowingDevice::setCursorPosition(Coord position) {
  const bool moved = ScreenBufferDevice::setCursorPosition(position);
  view_.bringBack();
  followCursor();
  return moved;
}

void CursorFollowingDevice::writeText(std::string_view text) {
  ScreenBufferDevice::writeText(text);
  view_.bringBack();
  followCursor();
}

bool CursorFollowingDevice::viewKey(KeyKind key) {
  const std::optional<TerminalView::Move> move = viewMove(key);
  if (!move) {
    view_.bringBack();
    followCursor();
    return false;
  }
  view_.move(*move, screen(), windowSize());
  return true;
}
