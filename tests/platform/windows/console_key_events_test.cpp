/*
 * Feeds console key events to a ConsoleKeyEvents and compares the editing keys it makes with those
 * expected. Each case runs through one translator from start to end, because a character may be
 * split over two events with others in between. The key codes, the UTF-16 units and the press or
 * release all come from the case's own list.
 */
#include "platform/windows/console_key_events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The defaults stand for a single press, so a case spells out only the release or the repeat count
// it is about.
struct Event {
  std::uint16_t code = 0;
  char16_t unit = 0;
  bool down = true;
  std::uint16_t repeat = 1;
};

// Keys that type nothing, as Windows numbers them.
constexpr std::uint16_t kF1 = 0x70;
constexpr std::uint16_t kNumpad2 = 0x62;
// Fed twice after the 2, as for Alt+233, and 233 is 0xE9. The digits carry no unit of their own:
// the character expected is the one on Alt's release.
constexpr std::uint16_t kNumpad3 = 0x63;

struct KeyEventCase {
  const char* name;
  std::vector<Event> events;
  std::vector<Key> keys;
};

// The text is UTF-8, however many UTF-16 units the events took to bring it.
Key character(const char* text) {
  return {KeyKind::Character, text, {}};
}

Key named(KeyKind kind) {
  return {kind, {}, {}};
}

class ConsoleKeyEventCases : public testing::TestWithParam<KeyEventCase> {};

TEST_P(ConsoleKeyEventCases, MakeTheKeysTheLineEditorTakes) {
  ConsoleKeyEvents events;
  std::vector<Key> keys;
  for (const Event& event : GetParam().events) {
    // The last field, the state of the modifier keys, is 0 throughout, so the control keys must be
    // told by their code and unit alone.
    events.feed({event.down, event.repeat, event.code, event.unit, 0}, keys);
  }
  // Comparing the whole list also catches keys too many, as from a release that typed again.
  EXPECT_EQ(keys, GetParam().keys);
}

constexpr std::uint16_t kLetterA = 'A';

// A high half waits for the next character: an a after it turns it into U+FFFD, while a Shift
// press, which has no unit, leaves it waiting. ControlKeys sends seven events and expects five
// keys, so two of them must make none. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, ConsoleKeyEventCases,
    testing::Values(
        KeyEventCase{"Letters",
                     {{kLetterA, u'a'}, {kLetterA, u'a', false}, {0, u'\u00E9'}},
                     {character("a"), character("\xC3\xA9")}},
        KeyEventCase{"HeldDownRepeats",
                     {{kLetterA, u'a', true, 3}},
                     {character("a"), character("a"), character("a")}},
        KeyEventCase{"SurrogatePairIsOneCharacter",
                     {{0, 0xD83C}, {0, 0xD83C, false}, {0, 0xDFB3}, {0, 0xDFB3, false}},
                     {character("\xF0\x9F\x8E\xB3")}},
        KeyEventCase{"AHalfAloneCannotShow",
                     {{0, 0xD83C}, {kLetterA, u'a'}, {0, 0xDFB3}},
                     {character("\xEF\xBF\xBD"), character("a"), character("\xEF\xBF\xBD")}},
        KeyEventCase{"ShiftBetweenTheHalvesIsNothing",
                     {{0, 0xD83C}, {virtual_key::kShift, 0}, {0, 0xDFB3}},
                     {character("\xF0\x9F\x8E\xB3")}},
        KeyEventCase{"EditingKeysByTheirCodes",
                     {{virtual_key::kReturn, u'\r'},
                      {virtual_key::kBack, u'\b'},
                      {virtual_key::kDelete, 0},
                      {virtual_key::kLeft, 0},
                      {virtual_key::kRight, 0},
                      {virtual_key::kHome, 0},
                      {virtual_key::kEnd, 0},
                      {virtual_key::kTab, u'\t'},
                      {virtual_key::kEscape, 0x1B}},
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
                     {{virtual_key::kShift, 0},
                      {virtual_key::kControl, 0},
                      {kF1, 0},
                      {virtual_key::kUp, 0},
                      {virtual_key::kPrior, 0}},
                     {}},
        KeyEventCase{"AltAndTheNumberPadTypeOnAltsRelease",
                     {{virtual_key::kMenu, 0},
                      {kNumpad2, 0},
                      {kNumpad3, 0},
                      {kNumpad3, 0},
                      {virtual_key::kMenu, u'\u00E9', false}},
                     {character("\xC3\xA9")}}),
    [](const testing::TestParamInfo<KeyEventCase>& info) { return std::string(info.param.name); });

}  // namespace
