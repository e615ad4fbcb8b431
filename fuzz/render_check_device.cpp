/*
 * Draws the console model through the renderer into a terminal emulator and aborts on the first
 * difference between the two. flush() leads to renderAndCheck(), which can also be called directly
 * for a last look. The emulator keeps its screen from one render to the next, so the bytes must
 * reach it in the order rendered, with the restore sequence last.
 */
#include "render_check_device.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// As large as the terminal device lets a console be.
constexpr Coord kLargestConsole{32767, 32767};

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "the terminal does not show the model: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// The model's title is single-byte text; what the terminal must show is the
// same characters.
std::string utf8Of(const std::u32string& text) {
  std::string bytes;
  for (const char32_t character : text) {
    if (character < 0x80) {
      bytes += static_cast<char>(character);
    } else {
      // Two bytes hold a character up to U+07FF: U+00E9 becomes 0xC3 0xA9.
      bytes += static_cast<char>(0xC0 | (character >> 6));
      bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
  }
  return bytes;
}

}  // namespace

RenderCheckDevice::RenderCheckDevice(Coord terminal)
    : CursorFollowingDevice(ScreenBuffer(terminal, kLargestConsole)), emulator_(terminal) {
  renderer_.setTerminalSize(terminal);
}

void RenderCheckDevice::flush() {
  if (inputOver_) return;
  std::streambuf* keyboard = std::cin.rdbuf();
  // Set before the render, so the flush that first finds the input used up still renders once and
  // later ones return early.
  inputOver_ = keyboard == nullptr || keyboard->in_avail() < 0;
  renderAndCheck();
}

void RenderCheckDevice::renderAndCheck() {
  // The line editor draws in the model itself.
  followCursor();
  std::string bytes;
  renderer_.render(screen(), bytes, viewTop(), viewLeft());
  emulator_.feed(bytes);
  const std::string difference = emulator_.differenceFrom(screen(), viewTop(), viewLeft());
  if (!difference.empty()) fail("after a render", difference);
  if (!emulator_.cursorVisible()) fail("the cursor is left hidden", "");
  const std::u32string& title = screen().title();
  if (!title.empty() && emulator_.title() != utf8Of(title)) {
    fail("the title", emulator_.title());
  }
}

void RenderCheckDevice::checkRestore() {
  emulator_.feed(renderer_.restoreSequence());
  if (!emulator_.cursorVisible()) fail("the cursor is hidden after the restore", "");
}
