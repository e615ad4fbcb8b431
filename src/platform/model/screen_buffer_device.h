/*
 * Hands console calls to a ScreenBuffer it holds by value, so their effect can be read back
 * through screen() straight away. Calls the buffer can refuse return its own verdict; reading the
 * info, setting the title and setting the attributes report success unconditionally.
 */
#pragma once

#include "platform/console_device.h"
#include "platform/model/screen_buffer.h"

// The console as an in-memory screen buffer: what tests play whole games on,
// and the model the terminal device draws from.
class ScreenBufferDevice : public ConsoleDevice {
 public:
  ScreenBufferDevice() = default;
  explicit ScreenBufferDevice(ScreenBuffer screen) : screen_(std::move(screen)) {}

  bool readScreenBufferInfo(ScreenBufferInfo& info) override {
    info = screen_.info();
    return true;
  }
  Coord largestWindowSize() override { return screen_.largestWindow(); }
  bool setScreenBufferSize(Coord size) override { return screen_.setSize(size); }
  bool setWindowRect(WindowRect window) override { return screen_.setWindow(window); }
  bool setTitle(std::u32string_view title) override {
    screen_.setTitle(title);
    return true;
  }
  bool fillCharacter(char32_t character, std::uint32_t count, Coord first) override {
    return screen_.fillCharacter(character, count, first);
  }
  bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first) override {
    return screen_.fillAttribute(attributes, count, first);
  }
  bool setCursorPosition(Coord position) override { return screen_.setCursor(position); }
  bool setTextAttribute(std::uint16_t attributes) override {
    screen_.setAttributes(attributes);
    return true;
  }
  void writeText(std::string_view text) override { screen_.write(text); }
  // Nothing else puts typed keys on this screen, so they are written at the cursor just as output
  // is.
  void echoInput(std::string_view typed) override { screen_.write(typed); }
  // Nothing is held back: writeText has already put its text in the buffer.
  void flush() override {}

  const ScreenBuffer& screen() const { return screen_; }
  // Changes made through this reference bypass the device; it is valid only while the device
  // lives.
  ScreenBuffer& screen() { return screen_; }

 private:
  ScreenBuffer screen_;
};
