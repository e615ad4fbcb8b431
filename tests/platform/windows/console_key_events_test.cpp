/*
 * Feeds console key records to ConsoleKeyEvents and compares the list of Key values it builds. A
 * case is a short form of the records; the test body expands each into a KEY_EVENT_RECORD and
 * passes them in order to one translator, which appends no key, one key or several to the list.
 * Order matters because surrogate halves and Alt with the number pad spread one character over
 * several records.
 */
#include "platform/windows/console_key_events.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The defaults describe one press, so a row names the code and the unit and adds false for a
// release or a count for a held key.
struct Event {
  WORD code = 0;
  wchar_t unit = 0;
  bool down = true;
  WORD repeat = 1;
};

struct KeyEventCase {
  const char* name;
  std::vector<Event> events;
  std::vector<Key> keys;
};

// The text is UTF-8 and holds one whole character, even where the console sent it as two units.
Key character(const char* text) {
  return {KeyKind::Character, text, {}};
}

Key named(KeyKind kind) {
  return {kind, {}, {}};
}

class ConsoleKeyEventCases : public testing::TestWithParam<KeyEventCase> {};

TEST_P(ConsoleKeyEventCases, MakeTheKeysTheLineEditorTakes) {
  // Lives through the whole case, since it has to remember a high half until the low half comes,
  // past releases and Shift in between.
  ConsoleKeyEvents events;
  std::vector<Key> keys;
  for (const Event& event : GetParam().events) {
    KEY_EVENT_RECORD record{};
    record.bKeyDown = event.down ? TRUE : FALSE;
    record.wRepeatCount = event.repeat;
    record.wVirtualKeyCode = event.code;
    record.uChar.UnicodeChar = event.unit;
    events.feed(record, keys);
  }
  // Compares the whole list, so a key too many fails a case just as a missing one does.
  EXPECT_EQ(keys, GetParam().keys);
}

// Virtual key codes of letters equal their capitals in ASCII; the unit tells which character was
// typed.
constexpr WORD kLetterA = 'A';

// The control keys are seven presses for five keys: H, J, U and W give one each, and Z, G and D
// together a single EndOfInput. On the number pad 2, 3, 3 spell 233, which is U+00E9, and that
// character comes with the release of Alt. A half followed by "a" becomes U+FFFD before the "a",
// whereas Shift between two halves leaves the pair whole.
INSTANTIATE_TEST_SUITE_P(
    Events, ConsoleKeyEventCases,
    testing::Values(
        KeyEventCase{"Letters",
                     {{kLetterA, L'a'}, {kLetterA, L'a', false}, {0, L'\u00E9'}},
                     {character("a"), character("\xC3\xA9")}},
        KeyEventCase{"HeldDownRepeats",
                     {{kLetterA, L'a', true, 3}},
                     {character("a"), character("a"), character("a")}},
        KeyEventCase{"SurrogatePairIsOneCharacter",
                     {{0, 0xD83C}, {0, 0xD83C, false}, {0, 0xDFB3}, {0, 0xDFB3, false}},
                     {character("\xF0\x9F\x8E\xB3")}},
        KeyEventCase{"AHalfAloneCannotShow",
                     {{0, 0xD83C}, {kLetterA, L'a'}, {0, 0xDFB3}},
                     {character("\xEF\xBF\xBD"), character("a"), character("\xEF\xBF\xBD")}},
        KeyEventCase{"ShiftBetweenTheHalvesIsNothing",
                     {{0, 0xD83C}, {VK_SHIFT, 0}, {0, 0xDFB3}},
                     {character("\xF0\x9F\x8E\xB3")}},
        KeyEventCase{"EditingKeysByTheirCodes",
                     {{VK_RETURN, L'\r'},
                      {VK_BACK, L'\b'},
                      {VK_DELETE, 0},
                      {VK_LEFT, 0},
                      {VK_RIGHT, 0},
                      {VK_HOME, 0},
                      {VK_END, 0},
                      {VK_TAB, L'\t'},
                      {VK_ESCAPE, 0x1B}},
                     {named(KeyKind::Enter), named(KeyKind::EraseCharacter), named(KeyKind::Delete),
                      named(KeyKind::Left), named(KeyKind::Right), named(KeyKind::Home),
                      named(KeyKind::End), named(KeyKind::Tab), named(KeyKind::EraseLine)}},
        KeyEventCase{
            "ControlKeys",
            {{'H', 0x08},
             {'J', 0x0A},
             {'U', 0x15},
             {'W', 0x17},
             {'Z', 0x1A},
             {'G', 0x07},
             {'D', 0x04}},
            {named(KeyKind::EraseCharacter), named(KeyKind::Enter), named(KeyKind::EraseLine),
             named(KeyKind::EraseWord), named(KeyKind::EndOfInput)}},
        KeyEventCase{"KeysThatTypeNothing",
                     {{VK_SHIFT, 0}, {VK_CONTROL, 0}, {VK_F1, 0}, {VK_UP, 0}, {VK_PRIOR, 0}},
                     {}},
        KeyEventCase{"AltAndTheNumberPadTypeOnAltsRelease",
                     {{VK_MENU, 0},
                      {VK_NUMPAD2, 0},
                      {VK_NUMPAD3, 0},
                      {VK_NUMPAD3, 0},
                      {VK_MENU, L'\u00E9', false}},
                     {character("\xC3\xA9")}}),
    [](const testing::TestParamInfo<KeyEventCase>& info) { return std::string(info.param.name); });

}  // namespace
