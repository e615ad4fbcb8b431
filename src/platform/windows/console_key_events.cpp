/*
 * Turns key event records into the keys the line editor takes. Key releases are dropped, except
 * the release of Alt that carries a character, and a held key goes through feedOnce once for each
 * repeat. There the virtual key code is looked at before the UTF-16 unit, so a key it names never
 * reaches the table of control characters. The first half of a surrogate pair waits in
 * highSurrogate_ from one call to the next, so events must be fed in the order they came.
 */
#include "platform/windows/console_key_events.h"

#include "platform/text/text_encoding.h"
#include "platform/text/utf16_conversion.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr wchar_t kCtrlH = 0x08;
constexpr wchar_t kCtrlJ = 0x0A;
constexpr wchar_t kCtrlU = 0x15;
constexpr wchar_t kCtrlW = 0x17;
constexpr wchar_t kCtrlZ = 0x1A;
constexpr wchar_t kFirstPrintable = 0x20;
constexpr wchar_t kDelete = 0x7F;

Key characterKey(char32_t character) {
  Key key{KeyKind::Character, {}, {}};
  appendUtf8(key.text, character);
  return key;
}

// Keys the console names by their codes, whatever character they carry.
KeyKind kindOfVirtualKey(WORD code) {
  switch (code) {
    case VK_RETURN:
      return KeyKind::Enter;
    case VK_BACK:
      return KeyKind::EraseCharacter;
    case VK_TAB:
      return KeyKind::Tab;
    // The console's own line editing empties the line on Escape.
    case VK_ESCAPE:
      return KeyKind::EraseLine;
    case VK_DELETE:
      return KeyKind::Delete;
    case VK_LEFT:
      return KeyKind::Left;
    case VK_RIGHT:
      return KeyKind::Right;
    case VK_HOME:
      return KeyKind::Home;
    case VK_END:
      return KeyKind::End;
    default:
      return KeyKind::Character;
  }
}

// Asked only for units below 0x20 and for 0x7F, when the key code named nothing. A unit without a
// case, such as 0x01 or 0x7F, is Ignored and makes no key.
KeyKind kindOfControl(wchar_t unit) {
  switch (unit) {
    case kCtrlH:
      return KeyKind::EraseCharacter;
    case kCtrlJ:
      return KeyKind::Enter;
    case kCtrlU:
      return KeyKind::EraseLine;
    case kCtrlW:
      return KeyKind::EraseWord;
    case kCtrlZ:
      return KeyKind::EndOfInput;
    default:
      return KeyKind::Ignored;
  }
}

}  // namespace

void ConsoleKeyEvents::feed(const KEY_EVENT_RECORD& event, std::vector<Key>& keys) {
  // A character typed with Alt and the number pad comes with Alt's release.
  const bool altNumber =
      !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && event.uChar.UnicodeChar != 0;
  if (!event.bKeyDown && !altNumber) return;
  // A count of 0 is still one press: 0 and 1 both give one round, 3 gives three.
  const int times = event.wRepeatCount == 0 ? 1 : event.wRepeatCount;
  for (int repeat = 0; repeat < times; ++repeat) feedOnce(event, keys);
}

void ConsoleKeyEvents::feedOnce(const KEY_EVENT_RECORD& event, std::vector<Key>& keys) {
  const KeyKind named = event.wVirtualKeyCode == VK_MENU ? KeyKind::Character
                                                         : kindOfVirtualKey(event.wVirtualKeyCode);
  const wchar_t unit = event.uChar.UnicodeChar;
  // Shift, Ctrl, a function key: nothing typed.
  if (named == KeyKind::Character && unit == 0) return;
  // 0xD83D kept from before and 0xDE00 now make the one key U+1F600. A Shift between the two has
  // already returned above and left the first half waiting.
  if (named == KeyKind::Character && isLowSurrogate(unit) && highSurrogate_ != 0) {
    const char32_t character = joinSurrogates(highSurrogate_, unit);
    highSurrogate_ = 0;
    keys.push_back(characterKey(character));
    return;
  }
  // A half of a character without its other half cannot show as it is.
  if (highSurrogate_ != 0) keys.push_back(characterKey(kReplacementCharacter));
  // Cleared before the new unit is sorted, so a second high surrogate in a row takes the place of
  // the first.
  highSurrogate_ = 0;
  if (named != KeyKind::Character) {
    keys.push_back({named, {}, {}});
  } else if (isHighSurrogate(unit)) {
    highSurrogate_ = unit;
  } else if (isLowSurrogate(unit)) {
    keys.push_back(characterKey(kReplacementCharacter));
  } else if (unit < kFirstPrintable || unit == kDelete) {
    const KeyKind control = kindOfControl(unit);
    if (control != KeyKind::Ignored) keys.push_back({control, {}, {}});
  } else {
    keys.push_back(characterKey(unit));
  }
}
