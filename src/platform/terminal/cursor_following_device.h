#pragma once

#include <string_view>

#include "platform/console_types.h"
#include "platform/model/screen_buffer.h"
#include "platform/model/screen_buffer_device.h"
#include "platform/terminal/key_decoder.h"

// Which part of the console a terminal window smaller than the console shows,
// as a console window smaller than its screen buffer does. It follows the
// cursor: the rows that hold it, moving only when the cursor would leave them,
// and in a window narrower than the console its row from the first column as
// far as the window goes, or past that the columns around the cursor, half a
// window at a time. The user may move it over the console by keys; then it
// stays where it was put until the program writes or a key is typed, which
// bring the cursor back into view. A window as large as the console or larger
// shows it from its top left cell.
class TerminalView {
 public:
  // How a key moves the view.
  enum class Move { PageUp, PageDown, RowUp, RowDown, ColumnLeft, ColumnRight };

  explicit TerminalView(int top = 0, int left = 0) : top_(top), left_(left) {}
  // The console row on the window's first row, and the column on its first column.
  int top() const { return top_; }
  int left() const { return left_; }

  // After anything that may have moved the cursor or changed the size of the
  // console or of the `window`: brings the cursor into view, unless the user
  // moved the view away; the view stays within the console either way.
  void follow(const ScreenBuffer& model, Coord window);
  // The next follow brings the cursor into view again.
  void bringBack() { movedAway_ = false; }
  // Moves the view by a window's height or by one row or column, as far as
  // the console goes; false when it could not move.
  bool move(Move move, const ScreenBuffer& model, Coord window);

 private:
  void keepWithin(const ScreenBuffer& model, Coord window);

  int top_ = 0;
  int left_ = 0;
  // The user moved the view; the cursor may be out of it.
  bool movedAway_ = false;
};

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

  // Page Up and Down, the arrows with Shift and Left and Right with Ctrl move
  // the view (true: the key is taken). Any other key brings the cursor back
  // into view.
  bool viewKey(KeyKind key);

 protected:
  // The columns and rows of the window onto the console.
  virtual Coord windowSize() const = 0;
  // After anything that may have moved the cursor or resized the window.
  void followCursor() { view_.follow(screen(), windowSize()); }

 private:
  TerminalView view_;
};
