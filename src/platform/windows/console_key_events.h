#pragma once

#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/windows/console_key_event.h"

// The console's key events as the keys the line editor takes. A key held down
// repeats; a character above U+FFFF comes as two events, one for each of its
// UTF-16 units, and makes one key. Ctrl-Z is the end of the input, as the
// console's own line editing takes it at the start of a line.
class ConsoleKeyEvents {
 public:
  void feed(const ConsoleKeyEvent& event, std::vector<Key>& keys);

 private:
  void feedOnce(const ConsoleKeyEvent& event, std::vector<Key>& keys);

  char16_t highSurrogate_ = 0;  // the first half of a character, until the second
};
