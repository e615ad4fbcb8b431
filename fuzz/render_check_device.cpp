#include "render_check_device.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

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
      bytes += static_cast<char>(0xC0 | (character >> 6));
      bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
  }
  return bytes;
}

}  // namespace

RenderCheckDevice::RenderCheckDevice(Coord terminal, bool utf8)
    : ScreenBufferDevice(ScreenBuffer(terminal, terminal)), emulator_(terminal), utf8_(utf8) {
  renderer_.setTerminalSize(terminal);
}

void RenderCheckDevice::flush() {
  if (inputOver_) return;
  std::streambuf* keyboard = std::cin.rdbuf();
  inputOver_ = keyboard == nullptr || keyboard->in_avail() < 0;
  renderAndCheck();
}

void RenderCheckDevice::renderAndCheck() {
  std::string bytes;
  renderer_.render(screen(), bytes);
  emulator_.feed(bytes);
  const std::string difference = emulator_.differenceFrom(screen(), utf8_);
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
