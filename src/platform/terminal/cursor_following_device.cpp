#include "platform/terminal/cursor_following_device.h"

bool CursorFollowingDevice::setScreenBufferSize(Coord size) {
  const bool resized = ScreenBufferDevice::setScreenBufferSize(size);
  followCursor();
  return resized;
}

bool CursorFollowingDevice::setCursorPosition(Coord position) {
  const bool moved = ScreenBufferDevice::setCursorPosition(position);
  followCursor();
  return moved;
}

void CursorFollowingDevice::writeText(std::string_view text) {
  ScreenBufferDevice::writeText(text);
  followCursor();
}
