/*
 * Forwards a keyboard reader's requests to draw, edit and set the background colour to one
 * terminal device.
 */
#pragma once

#include <iostream>

#include "platform/terminal/keyboard_console.h"
#include "platform/posix/terminal_device.h"

// The keyboard typing into a terminal device's console.
class TerminalDeviceConsole : public KeyboardConsole {
 public:
  explicit TerminalDeviceConsole(TerminalDevice& device) : device_(device) {}

  void showPending() override {
    // Goes first, so text std::cout still holds is passed on before the device draws.
    std::cout.flush();
    device_.flush();
  }
  ScreenBuffer* answerScreen() override { return &device_.answerScreen(); }
  void backgroundReported(RgbColour colour) override { device_.setTerminalBackground(colour); }

 private:
  // Not owned: the device must outlive this console.
  TerminalDevice& device_;
};
