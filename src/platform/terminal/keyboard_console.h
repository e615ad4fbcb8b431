#pragma once

#include "platform/terminal/rgb_colour.h"
#include "platform/model/screen_buffer.h"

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
};
