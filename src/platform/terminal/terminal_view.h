#pragma once

#include "platform/model/screen_buffer.h"

// Which rows of the console a terminal with fewer rows than the console shows,
// as a console window smaller than its screen buffer does: the rows that hold
// the cursor, from column 0, moving only when the cursor would leave them. A
// terminal as tall as the console or taller shows it from its first row.
class TerminalView {
 public:
  explicit TerminalView(int top = 0) : top_(top) {}
  // The console row on the terminal's first row.
  int top() const { return top_; }
  // After anything that may have moved the cursor or changed the size of the
  // console or of the terminal, which has `rows` rows.
  void follow(const ScreenBuffer& model, int rows);

 private:
  int top_ = 0;
};
