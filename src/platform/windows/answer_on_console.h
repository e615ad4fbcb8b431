#pragma once

#include <cstdint>
#include <string>

#include "platform/console_device.h"
#include "platform/model/screen_buffer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/line_editor.h"

// The answer being typed at a question on a console that echoes nothing: the
// line editor draws it into a copy of the answer's row, and the row goes to the
// console as text, at the cursor where the question left it, so the console
// places its characters as it places the game's. Ctrl-Z at the start of the
// line shows as "^Z" and, with Enter, ends the input, as the console's own
// line editing has it.
class AnswerOnConsole {
 public:
  // Starts an empty answer at the console's cursor.
  void begin(ConsoleDevice& console);
  bool active() const { return editor_.active() || endAsked_; }
  // Applies one key and shows the answer as it now stands.
  LineEditor::Outcome apply(const Key& key, ConsoleDevice& console);
  // Nothing more can be typed: the line so far is the last.
  void endInput(ConsoleDevice& console);
  // The ended line, and the answer back to inactive.
  std::string takeLine();

 private:
  LineEditor::Outcome applyAfterCtrlZ(const Key& key, ConsoleDevice& console);
  void takeBackCtrlZ();
  void show(ConsoleDevice& console);
  // Columns from the answer's start that differ from a blank.
  int drawnColumns() const;

  LineEditor editor_;
  // The answer's row, then one for its line end.
  ScreenBuffer row_;
  std::int16_t consoleRow_ = 0;
  std::int16_t origin_ = 0;
  // Columns from the start that the console was given so far.
  int shownColumns_ = 0;
  // Ctrl-Z was typed on an empty line; Enter now ends the input.
  bool endAsked_ = false;
};
