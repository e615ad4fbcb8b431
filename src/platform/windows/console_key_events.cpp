/*
 * Turns console key events into editor keys in stages. feed drops releases and unrolls repeats;
 * feedOnce then looks at the virtual key first, and at the typed unit only when that code names no
 * key. A high surrogate waits in highSurrogate_ between calls, so events must come in the order
 * typed and one object must see the whole stream.
 */
#include "platform/windows/console_key_events.h"

#include <cstdint>

#include "platform/text/text_encoding.h"
#include "platform/text/utf16_conversion.h"
#include "platform/text/utf8_encoding.h"

namespace {

constexpr char16_t kCtrlH = 0x08;
constexpr char16_t kCtrlJ = 0x0A;
constexpr char16_t kCtrlU = 0x15;
constexpr char16_t kCtrlW = 0x17;
constexpr char16_t kCtrlZ = 0x1A;
constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;

Key characterKey(char32_t character) {
  Key key{KeyKind::Character, {}, {}};
  appendUtf8(key.text, character);
  return key;
}

// Keys the console names by their codes, whatever character they carry.
KeyKind kindOfVirtualKey(std::uint16_t code) {
  // Character here means that the code settles nothing and the typed unit decides; the Up arrow
  // ends there too and, with a unit of 0, yields no key.
  switch (code) {
    case virtual_key::kReturn:
      return KeyKind::Enter;
    case virtual_key::kBack:
      return KeyKind::EraseCharacter;
    case virtual_key::kTab:
      return KeyKind::Tab;
    // The console's own line editing empties the line on Escape.
    case virtual_key::kEscape:
      return KeyKind::EraseLine;
    case virtual_key::kDelete:
      return KeyKind::Delete;
    case virtual_key::kLeft:
      return KeyKind::Left;
    case virtual_key::kRight:
      return KeyKind::Right;
    case virtual_key::kHome:
      return KeyKind::Home;
    case virtual_key::kEnd:
      return KeyKind::End;
    default:
      return KeyKind::Character;
  }
}

// Serves units whose virtual key is not named above: Ctrl-H comes under the letter's code with
// unit 0x08, and erases as Backspace does.
KeyKind kindOfControl(char16_t unit) {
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

void ConsoleKeyEvents::feed(const ConsoleKeyEvent& event, std::vector<Key>& keys) {
  // A character typed with Alt and the number pad comes with Alt's release.
  const bool altNumber =
      !event.keyDown && event.virtualKey == virtual_key::kMenu && event.unit != 0;
  if (!event.keyDown && !altNumber) return;
  const int times = event.repeatCount == 0 ? 1 : event.repeatCount;
  for (int repeat = 0; repeat < times; ++repeat) feedOnce(event, keys);
}

void ConsoleKeyEvents::feedOnce(const ConsoleKeyEvent& event, std::vector<Key>& keys) {
  const KeyKind named = event.virtualKey == virtual_key::kMenu ? KeyKind::Character
                                                               : kindOfVirtualKey(event.virtualKey);
  const char16_t unit = event.unit;
  // Shift, Ctrl, a function key: nothing typed.
  if (named == KeyKind::Character && unit == 0) return;
  // The return above leaves a waiting half untouched, so a Shift pressed between the halves does
  // not break the pair: 0xD83D, then 0xDE00, gives the single key U+1F600.
  if (named == KeyKind::Character && isLowSurrogate(unit) && highSurrogate_ != 0) {
    const char32_t character = joinSurrogates(highSurrogate_, unit);
    highSurrogate_ = 0;
    keys.push_back(characterKey(character));
    return;
  }
  // A half of a character without its other half cannot show as it is.
  if (highSurrogate_ != 0) keys.push_back(characterKey(kReplacementCharacter));
  // Cleared before the new unit is sorted, since that may itself be a high surrogate and take the
  // place.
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
    // Outside the surrogates a UTF-16 unit equals its code point, so widening it is enough.
    keys.push_back(characterKey(unit));
  }
}
