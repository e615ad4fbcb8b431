#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/terminal/cursor_following_device.h"
#include "support/scripted_keyboard.h"
#include "support/standard_input.h"

// A screen buffer device that keeps a copy of the screen each time the game
// waits for the keyboard: what the user saw at each typed line. It follows
// the cursor with the view of a terminal of `viewRows` rows, as the terminal
// device does, and keeps that view's first row with each copy.
class RecordingScreenDevice : public CursorFollowingDevice {
 public:
  explicit RecordingScreenDevice(ScreenBuffer screen, int viewRows = 32767)
      : CursorFollowingDevice(std::move(screen)), viewRows_(viewRows) {}
  // As the line editor draws the answer and its line end into the model: the
  // view follows the cursor at the next flush.
  void echoInput(std::string_view typed) override { screen().write(typed); }
  void flush() override {
    followCursor();
    shots_.push_back(screen());
    viewTops_.push_back(viewTop());
  }
  const std::vector<ScreenBuffer>& shots() const { return shots_; }
  const std::vector<int>& viewTops() const { return viewTops_; }

 private:
  // As wide as any console: the view never moves sideways.
  Coord windowSize() const override { return {32767, static_cast<std::int16_t>(viewRows_)}; }

  int viewRows_;
  std::vector<ScreenBuffer> shots_;
  std::vector<int> viewTops_;
};

// Installs an in-memory console and a scripted keyboard for the length of a
// test, and puts the real streams back after it.
class ConsoleFixture {
 public:
  explicit ConsoleFixture(Coord size = kDefaultConsoleSize, Coord largestWindow = {200, 100},
                          int viewRows = 32767)
      : ConsoleFixture(
            std::make_unique<RecordingScreenDevice>(ScreenBuffer(size, largestWindow), viewRows)) {}
  // On a recording device of the test's own.
  explicit ConsoleFixture(std::unique_ptr<RecordingScreenDevice> device) : device_(device.get()) {
    installConsoleDevice(std::move(device));
  }
  ~ConsoleFixture() { installConsoleDevice(nullptr); }
  ConsoleFixture(const ConsoleFixture&) = delete;
  ConsoleFixture& operator=(const ConsoleFixture&) = delete;

  ScriptedKeyboard& keyboard() { return keyboard_; }
  void type(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) keyboard_.type(line);
  }
  RecordingScreenDevice& device() { return *device_; }
  const ScreenBuffer& screen() { return device_->screen(); }
  const std::vector<ScreenBuffer>& shots() { return device_->shots(); }
  const std::vector<int>& viewTops() { return device_->viewTops(); }

 private:
  ScriptedKeyboard keyboard_;
  StandardInputFrom input_{keyboard_};
  RecordingScreenDevice* device_;
};

// The fixture on a recording device of a kind of the test's own, made from
// the screen it starts with, and handed back as that kind.
template <typename Device>
class ConsoleFixtureOn : public ConsoleFixture {
 public:
  explicit ConsoleFixtureOn(ScreenBuffer screen)
      : ConsoleFixture(std::make_unique<Device>(std::move(screen))) {}
  Device& device() { return static_cast<Device&>(ConsoleFixture::device()); }
};
