/*
 * Builds console key records by hand and checks the bytes ConsoleKeyBytes makes of them, those a
 * terminal would send for the same keys. The translator takes one record at a time and appends to
 * a string; it carries state from one record to the next, since a character above U+FFFF arrives
 * as two records.
 */
#include "platform/windows/console_key_bytes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The default is a single press without modifiers. A unit of 0 stands for a key that types no
// character, so the translator has to go by the virtual key code.
KEY_EVENT_RECORD key(WORD virtualKey, wchar_t unit, DWORD state = 0, BOOL down = TRUE,
                     WORD repeats = 1) {
  KEY_EVENT_RECORD record{};
  record.bKeyDown = down;
  record.wRepeatCount = repeats;
  record.wVirtualKeyCode = virtualKey;
  record.uChar.UnicodeChar = unit;
  record.dwControlKeyState = state;
  return record;
}

struct KeyCase {
  const char* name;
  std::vector<KEY_EVENT_RECORD> events;
  std::string bytes;
};

// In the escape sequences the modifier parameter is 1, plus 1 for Shift and 4 for Ctrl: Shift+Up
// gives "1;2A" and Ctrl+Right "1;5C". Num Lock adds nothing, as the Shift+Left record shows.
// Releases give no bytes, except that of Alt when it carries a character typed on the keypad.
TEST(ConsoleKeyBytes, KeysBecomeTheBytesATerminalSends) {
  const std::vector<KeyCase> cases = {
      {"arrows",
       {key(VK_UP, 0), key(VK_DOWN, 0), key(VK_RIGHT, 0), key(VK_LEFT, 0)},
       "\x1b[A\x1b[B\x1b[C\x1b[D"},
      {"Shift+arrows",
       {key(VK_UP, 0, SHIFT_PRESSED), key(VK_LEFT, 0, SHIFT_PRESSED | NUMLOCK_ON)},
       "\x1b[1;2A\x1b[1;2D"},
      {"Ctrl+Right", {key(VK_RIGHT, 0, LEFT_CTRL_PRESSED)}, "\x1b[1;5C"},
      {"Home, End", {key(VK_HOME, 0), key(VK_END, 0)}, "\x1b[H\x1b[F"},
      {"PageUp, PageDown", {key(VK_PRIOR, 0), key(VK_NEXT, 0)}, "\x1b[5~\x1b[6~"},
      {"Shift+PageUp", {key(VK_PRIOR, 0, SHIFT_PRESSED)}, "\x1b[5;2~"},
      {"Insert, Delete", {key(VK_INSERT, 0), key(VK_DELETE, 0)}, "\x1b[2~\x1b[3~"},
      {"Enter, Backspace, Tab, Escape",
       {key(VK_RETURN, L'\r'), key(VK_BACK, L'\b'), key(VK_TAB, L'\t'), key(VK_ESCAPE, 0x1B)},
       "\r\x7f\t\x1b"},
      {"letters and accents", {key('A', L'a'), key(0, L'\u00E9')}, "a\xC3\xA9"},
      {"an emoji, its two surrogates", {key(0, 0xD83C), key(0, 0xDFB3)}, "\xF0\x9F\x8E\xB3"},
      {"a lone surrogate",
       {key(0, 0xDFB3), key('B', L'b')},
       "\xEF\xBF\xBD"
       "b"},
      {"a held key", {key('X', L'x', 0, TRUE, 3)}, "xxx"},
      {"released keys say nothing", {key('A', L'a', 0, FALSE), key(VK_UP, 0, 0, FALSE)}, ""},
      {"Shift and Ctrl alone", {key(VK_SHIFT, 0, SHIFT_PRESSED), key(VK_CONTROL, 0)}, ""},
      {"Alt+keypad: the character comes with Alt's release",
       {key(VK_MENU, 0, LEFT_ALT_PRESSED), key(VK_NUMPAD1, 0, LEFT_ALT_PRESSED),
        key(VK_MENU, L'\u00E9', 0, FALSE)},
       "\xC3\xA9"},
      {"Ctrl-Z ends the input as Ctrl-D does", {key('Z', 0x1A, LEFT_CTRL_PRESSED)}, "\x04"},
      {"Ctrl-U passes as itself", {key('U', 0x15, LEFT_CTRL_PRESSED)}, "\x15"},
      {"a pasted block",
       {key(0, L'1'), key(0, L'1', 0, FALSE), key(VK_RETURN, L'\r'), key(0, L'A'), key(0, L'n'),
        key(0, L'n'), key(VK_RETURN, L'\r')},
       "1\rAnn\r"},
  };
  for (const KeyCase& test : cases) {
    SCOPED_TRACE(test.name);
    // One translator for all the records of a case, so that surrogate halves can meet, and a new
    // one for the next, so that no half is left over from the case before.
    ConsoleKeyBytes translator;
    std::string bytes;
    for (const KEY_EVENT_RECORD& event : test.events) translator.append(event, bytes);
    EXPECT_EQ(bytes, test.bytes);
  }
}

}  // namespace
