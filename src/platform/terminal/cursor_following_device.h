#pragma once

#include <string_view>

#include "platform/model/screen_buffer_device.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_view.h"

// A screen buffer device shown through a window that may be smaller than the
// console: the view of it follows the cursor after every console function
// that may move it, and keys move it over the console until the program
// writes or a key is typed. The terminal device is one; the tests' and the fuzzers'
// devices that stand in for it are others.
class CursorFollowingDevice : public ScreenBufferDevice {
 public:
  using ScreenBufferDevice::ScreenBufferDevice;

  bool setScreenBufferSize(Coord size) override;
  bool setCursorPosition(Coord position) override;
  void writeText(std::string_view text) override;

  // The console row on the window's first row, and the column on its first column.
  int viewTop() const { return view_.top(); }
  int viewLeft() const { return view_.left(); }

  // Page Up and Down, and the arrows with Shift, move the view (true: the
  // key is taken). Any other key brings the cursor back into view.
  bool viewKey(KeyKind key);

 protected:
  // The columns and rows of the window onto the console.
  virtual Coord windowSize() const = 0;
  // After anything that may have moved the cursor or resized the window.
  void followCursor() { view_.follow(screen(), windowSize()); }

 private:
  TerminalView view_;
};
