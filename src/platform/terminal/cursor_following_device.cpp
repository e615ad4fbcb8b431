#include "platform/terminal/cursor_following_device.h"

#include <optional>

namespace {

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
    case KeyKind::ShiftLeft:
      return TerminalView::Move::ColumnLeft;
    case KeyKind::ShiftRight:
      return TerminalView::Move::ColumnRight;
    default:
      return std::nullopt;
  }
}

}  // namespace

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
