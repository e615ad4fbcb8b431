#pragma once

#include <string_view>

#include "platform/terminal/cursor_following_device.h"
#include "platform/terminal/rendering/terminal_renderer.h"
#include "support/vterm_screen.h"

// A screen buffer device wired as the terminal device wires its model: the
// console keeps the size the program gives it, a terminal smaller than it
// shows the view that follows the cursor, and before each wait for the
// keyboard the model, with the answer the line editor drew into it so far,
// is rendered into a real terminal emulator. After every render the emulator
// must show the model's view: cells, colours, cursor, title; on a difference
// it says what differs and aborts, which the fuzzer reports as a finding.
class RenderCheckDevice : public CursorFollowingDevice {
 public:
  explicit RenderCheckDevice(Coord terminal);

  // Renders while the keyboard still has bytes, and once more at its end;
  // what the program draws after that, nobody waits at.
  void flush() override;

  void renderAndCheck();
  // The bytes that hand the terminal back to the shell leave the cursor shown.
  void checkRestore();

 private:
  Coord windowSize() const override { return emulator_.size(); }

  TerminalRenderer renderer_;
  VtermScreen emulator_;
  bool inputOver_ = false;
};
