/*
 * Feeds short runs of console key events to a ConsoleKeyBytes and compares the bytes it appends
 * with those a terminal would send. A case is judged on its whole output, since some characters
 * need several events and some events must add nothing.
 */
#include "platform/windows/console_key_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Keys and a state that the tables pass over, as Windows numbers them.
constexpr std::uint16_t kNumpad1 = 0x61;
// Set beside Shift in one arrow case to show that a lock state leaves the modifier number alone:
// Shift+Left stays 1;2D.
constexpr std::uint32_t kNumLockOn = 0x0020;

// Takes the fields in another order than ConsoleKeyEvent holds them, so that the ones most cases
// leave alone can default to no modifiers, pressed, once.
ConsoleKeyEvent key(std::uint16_t virtualKey, char16_t unit, std::uint32_t state = 0,
                    bool down = true, std::uint16_t repeats = 1) {
  return {down, repeats, virtualKey, unit, state};
}

struct KeyCase {
  const char* name;
  std::vector<ConsoleKeyEvent> events;
  std::string bytes;
};

TEST(ConsoleKeyBytes, KeysBecomeTheBytesATerminalSends) {
  // The number after the semicolon is 1 plus the modifiers, Shift counting 1 and Ctrl 4, hence 2
  // and 5. The halves D83C and DFB3 join into U+1F3B3, four bytes in UTF-8, while a half without
  // its partner becomes U+FFFD and the next key still passes.
  const std::vector<KeyCase> cases = {
      {"arrows",
       {key(virtual_key::kUp, 0), key(virtual_key::kDown, 0), key(virtual_key::kRight, 0),
        key(virtual_key::kLeft, 0)},
       "\x1b[A\x1b[B\x1b[C\x1b[D"},
      {"Shift+arrows",
       {key(virtual_key::kUp, 0, control_key::kShift),
        key(virtual_key::kLeft, 0, control_key::kShift | kNumLockOn)},
       "\x1b[1;2A\x1b[1;2D"},
      {"Ctrl+Right", {key(virtual_key::kRight, 0, control_key::kLeftCtrl)}, "\x1b[1;5C"},
      {"Home, End", {key(virtual_key::kHome, 0), key(virtual_key::kEnd, 0)}, "\x1b[H\x1b[F"},
      {"PageUp, PageDown",
       {key(virtual_key::kPrior, 0), key(virtual_key::kNext, 0)},
       "\x1b[5~\x1b[6~"},
      {"Shift+PageUp", {key(virtual_key::kPrior, 0, control_key::kShift)}, "\x1b[5;2~"},
      {"Insert, Delete",
       {key(virtual_key::kInsert, 0), key(virtual_key::kDelete, 0)},
       "\x1b[2~\x1b[3~"},
      {"Enter, Backspace, Tab, Escape",
       {key(virtual_key::kReturn, u'\r'), key(virtual_key::kBack, u'\b'),
        key(virtual_key::kTab, u'\t'), key(virtual_key::kEscape, 0x1B)},
       "\r\x7f\t\x1b"},
      {"letters and accents", {key('A', u'a'), key(0, u'\u00E9')}, "a\xC3\xA9"},
      {"an emoji, its two surrogates", {key(0, 0xD83C), key(0, 0xDFB3)}, "\xF0\x9F\x8E\xB3"},
      {"a lone surrogate",
       {key(0, 0xDFB3), key('B', u'b')},
       "\xEF\xBF\xBD"
       "b"},
      {"a held key", {key('X', u'x', 0, true, 3)}, "xxx"},
      {"released keys say nothing",
       {key('A', u'a', 0, false), key(virtual_key::kUp, 0, 0, false)},
       ""},
      {"Shift and Ctrl alone",
       {key(virtual_key::kShift, 0, control_key::kShift), key(virtual_key::kControl, 0)},
       ""},
      {"Alt+keypad: the character comes with Alt's release",
       {key(virtual_key::kMenu, 0, control_key::kLeftAlt), key(kNumpad1, 0, control_key::kLeftAlt),
        key(virtual_key::kMenu, u'\u00E9', 0, false)},
       "\xC3\xA9"},
      {"Ctrl-Z ends the input as Ctrl-D does", {key('Z', 0x1A, control_key::kLeftCtrl)}, "\x04"},
      {"Ctrl-U passes as itself", {key('U', 0x15, control_key::kLeftCtrl)}, "\x15"},
      {"a pasted block",
       {key(0, u'1'), key(0, u'1', 0, false), key(virtual_key::kReturn, u'\r'), key(0, u'A'),
        key(0, u'n'), key(0, u'n'), key(virtual_key::kReturn, u'\r')},
       "1\rAnn\r"},
  };
  for (const KeyCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A new translator for each case, so a half character left waiting by one cannot leak into the
    // next.
    ConsoleKeyBytes translator;
    std::string bytes;
    // append adds to the string and clears nothing, so the bytes gather in event order.
    for (const ConsoleKeyEvent& event : test.events) translator.append(event, bytes);
    EXPECT_EQ(bytes, test.bytes);
  }
}

}  // namespace
