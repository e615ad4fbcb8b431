#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

// The one place that knows the terminal's escape sequences. It remembers what
// the terminal shows and turns the difference between that and the model into
// bytes: changed cells only, the cheapest cursor moves, SGR only where the
// colours change, and at the end the cursor and colours where the model has
// them. No byte of a cell ever reaches the terminal as a control.
class TerminalRenderer {
 public:
  // The terminal's own size; a model smaller than it is drawn at the top left
  // with the rest blank. A change of size forgets what the terminal shows.
  void setTerminalSize(Coord size);
  Coord terminalSize() const { return terminalSize_; }

  // Appends to `out` what makes the terminal show `model`, title included, and
  // from then on takes the model as what the terminal shows.
  void render(const ScreenBuffer& model, std::string& out);

  // The terminal echoed `typed` at its cursor, in its current colours: what it
  // shows changes as the model does. Where the terminal would do what the model
  // cannot predict, the affected rows are forgotten and repainted next time.
  void applyEcho(std::string_view typed);

  // Forget everything the terminal shows: the next render repaints it whole.
  void invalidate();

  // Bytes that leave the terminal sane for the shell: default colours, cursor
  // visible, on a line of its own.
  std::string restoreSequence() const;

 private:
  Coord terminalSize_{80, 24};
  ScreenBuffer shown_;
  bool known_ = false;
};
