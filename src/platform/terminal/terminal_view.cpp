/*
 * Scrolls just enough to keep the cursor's row in view: with ten rows, cursor row 12 moves top_
 * from 0 to 3.
 */
#include "platform/terminal/terminal_view.h"

#include <algorithm>

void TerminalView::follow(const ScreenBuffer& model, int rows) {
  rows = std::max(rows, 1);
  const int cursorRow = model.cursor().row;
  top_ = std::clamp(top_, cursorRow - rows + 1, cursorRow);
  top_ = std::clamp(top_, 0, std::max(0, model.size().row - rows));
}
