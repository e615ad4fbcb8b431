#include "console/console_operations.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "console/console_state.h"
#include "platform/text/text_characters.h"

namespace {

constexpr char32_t kBlank = U' ';

// On failure the earlier contents stay, as the console leaves them.
ScreenBufferInfo& readScreenInfo() {
  ConsoleState& state = consoleState();
  consoleDevice().readScreenBufferInfo(state.screenInfo);
  return state.screenInfo;
}

std::int16_t toShort(int value) {
  return static_cast<std::int16_t>(std::clamp(value, kSmallestCoordinate, kLargestCoordinate));
}

// Kept in the record as well as sent to the device, so a later read that fails still finds the
// colour last set.
void setAttributes(std::uint16_t attributes) {
  consoleState().screenInfo.attributes = attributes;
  consoleDevice().setTextAttribute(attributes);
}

// One dimension's step of a resize: the buffer to `target`, the window to as
// much of it as the largest window shows. Shrinking moves the window first,
// growing the buffer first, so that the window never exceeds the buffer.
bool resizeTo(Coord target, Coord largest) {
  ConsoleDevice& device = consoleDevice();
  const ScreenBufferInfo& info = consoleState().screenInfo;
  const WindowRect window{0, 0,
                          static_cast<std::int16_t>(std::min(target.column, largest.column) - 1),
                          static_cast<std::int16_t>(std::min(target.row, largest.row) - 1)};
  const bool shrinking = target.row < info.size.row || target.column < info.size.column;
  if (shrinking) return device.setWindowRect(window) && device.setScreenBufferSize(target);
  return device.setScreenBufferSize(target) && device.setWindowRect(window);
}

}  // namespace

void clearScreen() {
  const ScreenBufferInfo info = readScreenInfo();
  // A negative product would turn into a huge unsigned count; 80 by 25 gives 2000 cells.
  const auto cells = static_cast<std::uint32_t>(std::max(0, info.size.column * info.size.row));
  ConsoleDevice& device = consoleDevice();
  device.fillCharacter(kBlank, cells, {0, 0});
  device.fillAttribute(info.attributes, cells, {0, 0});
  device.setCursorPosition({0, 0});
}

void clearRows(int firstRow) {
  const ScreenBufferInfo info = readScreenInfo();
  ConsoleDevice& device = consoleDevice();
  for (int row = firstRow; row < firstRow + kClearedRowCount; ++row) {
    const Coord start{0, toShort(row)};
    device.fillCharacter(kBlank, kClearedColumnCount, start);
    device.fillAttribute(info.attributes, kClearedColumnCount, start);
  }
  device.setCursorPosition(info.cursor);
}

// The buffer takes the size asked for, so the board never wraps in it; only
// the window is cut to what the display can show, and the user scrolls it.
void setConsoleSize(int width, int height) {
  readScreenInfo();
  if (width < kMinimumConsoleDimension || height < kMinimumConsoleDimension) return;
  const Coord largest = consoleDevice().largestWindowSize();
  // A console that cannot tell what it can show is left as it is.
  if (largest.column < 1 || largest.row < 1) return;
  const Coord size{toShort(width), toShort(height)};
  const ScreenBufferInfo& info = consoleState().screenInfo;
  if (info.size == size) return;

  if (readScreenInfo().size.row != size.row && !resizeTo({info.size.column, size.row}, largest)) {
    return;
  }
  if (readScreenInfo().size.column != size.column) resizeTo({size.column, info.size.row}, largest);
}

void setTitleAndSize(int width, int height, const char* title) {
  // Each byte is the character of the same code, as the C locale converts it.
  std::u32string wide;
  for (const char* byte = title; *byte != '\0' && wide.size() < kLongestTitle; ++byte) {
    // Going through unsigned char keeps byte 0xE9 at U+00E9 where char is signed, instead of
    // sign-extending it.
    wide += static_cast<char32_t>(static_cast<unsigned char>(*byte));
  }
  consoleDevice().setTitle(wide);
  setConsoleSize(width, height);
}

void printText(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void setTextColor(std::uint16_t foreground) {
  const ScreenBufferInfo& info = readScreenInfo();
  // Background bits come from the screen, foreground bits from the caller; bits outside both masks
  // are dropped.
  setAttributes(static_cast<std::uint16_t>((info.attributes & kBackgroundMask) |
                                           (foreground & kForegroundMask)));
}

void pushTextColor(std::uint16_t foreground) {
  consoleState().attributeStack.push_back(readScreenInfo().attributes);
  setTextColor(foreground);
}

void popTextColor() {
  std::vector<std::uint16_t>& stack = consoleState().attributeStack;
  // A pop with nothing saved changes nothing, as after a new device has emptied the stack.
  if (stack.empty()) return;
  const std::uint16_t attributes = stack.back();
  stack.pop_back();
  setAttributes(attributes);
}

void moveCursor(int column, int row) {
  consoleDevice().setCursorPosition({toShort(column), toShort(row)});
}

Coord cursorPosition() {
  return readScreenInfo().cursor;
}

int columnWidth(std::string_view text) {
  return textWidth(text);
}
