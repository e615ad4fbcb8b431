#pragma once

#include <string>

#include "platform/text/utf16_conversion.h"
#include "platform/windows/console_key_event.h"

// A console key event as the bytes a terminal sends for that key, which the
// shared key decoder reads: characters as UTF-8 (a character above U+FFFF
// comes as two events, its surrogates), Enter as "\r", Backspace as DEL, the
// arrows, Home, End, PageUp, PageDown, Insert and Delete as xterm's sequences
// (with Shift, Alt and Ctrl as xterm's modifier parameter), a pasted block as
// the events of its characters. Ctrl-Z, the console's end of input, is Ctrl-D.
class ConsoleKeyBytes {
 public:
  void append(const ConsoleKeyEvent& key, std::string& out);

 private:
  void appendCharacter(char16_t unit, std::string& out);

  Utf16ToUtf8 characters_;
};
