#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/screen_buffer_device.h"
#include "support/scripted_keyboard.h"

// A screen buffer device that keeps a copy of the screen each time the game
// waits for the keyboard: what the user saw at each typed line.
class RecordingScreenDevice : public ScreenBufferDevice {
 public:
  using ScreenBufferDevice::ScreenBufferDevice;
  void flush() override { shots_.push_back(screen()); }
  const std::vector<ScreenBuffer>& shots() const { return shots_; }

 private:
  std::vector<ScreenBuffer> shots_;
};

// Installs an in-memory console and a scripted keyboard for the length of a
// test, and puts the real streams back after it.
class ConsoleFixture {
 public:
  explicit ConsoleFixture(Coord size = {84, 30}, Coord largestWindow = {200, 100})
      : keyboardBackup_(std::cin.rdbuf()) {
    auto device = std::make_unique<RecordingScreenDevice>(ScreenBuffer(size, largestWindow));
    device_ = device.get();
    installConsoleDevice(std::move(device));
    std::cin.rdbuf(&keyboard_);
    std::cin.clear();
  }
  ~ConsoleFixture() {
    installConsoleDevice(nullptr);
    std::cin.rdbuf(keyboardBackup_);
    std::cin.clear();
  }
  ConsoleFixture(const ConsoleFixture&) = delete;
  ConsoleFixture& operator=(const ConsoleFixture&) = delete;

  ScriptedKeyboard& keyboard() { return keyboard_; }
  void type(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) keyboard_.type(line);
  }
  RecordingScreenDevice& device() { return *device_; }
  const ScreenBuffer& screen() { return device_->screen(); }
  const std::vector<ScreenBuffer>& shots() { return device_->shots(); }

 private:
  std::streambuf* keyboardBackup_;
  ScriptedKeyboard keyboard_;
  RecordingScreenDevice* device_ = nullptr;
};
