#pragma once

#include "platform/model/screen_buffer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/rgb_colour.h"

// What the keyboard needs of the console it types into.
class KeyboardConsole {
 public:
  virtual ~KeyboardConsole() = default;
  // Everything written so far must show: the keyboard is about to wait.
  virtual void showPending() = 0;
  // The model the answer is drawn into as it is typed; null where the console
  // draws no answers.
  virtual ScreenBuffer* answerScreen() = 0;
  // The terminal told its background colour.
  virtual void backgroundReported(RgbColour colour) = 0;
  // Before a key goes to the answer: true where it moves the view over the
  // console instead; any other key brings the cursor back into view.
  virtual bool viewKey(const Key&) { return false; }
};
