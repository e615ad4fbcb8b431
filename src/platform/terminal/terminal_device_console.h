/*
 * Passes the keyboard's requests on to one terminal device, so that the typed answer, the flushes,
 * the reported background and the view keys act on the same screen.
 */
#pragma once

#include "platform/terminal/keyboard_console.h"
#include "platform/terminal/terminal_device.h"

// The keyboard typing into a terminal device's console.
class TerminalDeviceConsole : public KeyboardConsole {
 public:
  explicit TerminalDeviceConsole(TerminalDevice& device) : device_(device) {}

  void showPending() override { device_.flush(); }
  ScreenBuffer* answerScreen() override { return &device_.answerScreen(); }
  void backgroundReported(RgbColour colour) override { device_.setTerminalBackground(colour); }
  bool viewKey(const Key& key) override { return device_.viewKey(key.kind); }

 private:
  // Not owned: the device must outlive this console.
  TerminalDevice& device_;
};
