#include "platform/windows/console_key_bytes.h"

#include <string_view>

namespace {

constexpr wchar_t kCtrlZ = 0x1A;
constexpr char kCtrlD = 0x04;
constexpr char kDelete = 0x7F;
constexpr DWORD kShift = SHIFT_PRESSED;
constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

// The keys that send a sequence rather than a character: the final byte of
// "ESC [ <final>" or, with a number, of "ESC [ <number> ~".
struct SequenceKey {
  WORD virtualKey;
  char final;
  int number;  // 0: no number
};

constexpr SequenceKey kSequenceKeys[] = {
    {VK_UP, 'A', 0},    {VK_DOWN, 'B', 0}, {VK_RIGHT, 'C', 0},  {VK_LEFT, 'D', 0},
    {VK_HOME, 'H', 0},  {VK_END, 'F', 0},  {VK_INSERT, '~', 2}, {VK_DELETE, '~', 3},
    {VK_PRIOR, '~', 5}, {VK_NEXT, '~', 6},
};

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4; 1 for none.
int modifierOf(DWORD state) {
  return 1 + ((state & kShift) != 0 ? 1 : 0) + ((state & kAlt) != 0 ? 2 : 0) +
         ((state & kCtrl) != 0 ? 4 : 0);
}

std::string sequenceFor(const SequenceKey& key, int modifier) {
  std::string bytes = "\x1b[";
  if (key.number != 0) bytes += std::to_string(key.number);
  if (modifier != 1) {
    // "ESC [ 1 ; m A" for the letters; "ESC [ n ; m ~" for the numbered.
    if (key.number == 0) bytes += '1';
    bytes += ';' + std::to_string(modifier);
  }
  bytes += key.final;
  return bytes;
}

}  // namespace

void ConsoleKeyBytes::append(const KEY_EVENT_RECORD& key, std::string& out) {
  const wchar_t unit = key.uChar.UnicodeChar;
  // Released keys say nothing, except Alt let go after a code typed on the
  // keypad: that release carries the character.
  if (!key.bKeyDown && !(key.wVirtualKeyCode == VK_MENU && unit != 0)) return;
  const WORD repeats = key.wRepeatCount == 0 ? 1 : key.wRepeatCount;
  for (const SequenceKey& sequenceKey : kSequenceKeys) {
    if (sequenceKey.virtualKey != key.wVirtualKeyCode) continue;
    const std::string bytes = sequenceFor(sequenceKey, modifierOf(key.dwControlKeyState));
    for (WORD i = 0; i < repeats; ++i) out += bytes;
    return;
  }
  if (unit == 0) return;  // Shift, Ctrl, a function key of no meaning here
  for (WORD i = 0; i < repeats; ++i) appendCharacter(unit, out);
}

void ConsoleKeyBytes::appendCharacter(wchar_t unit, std::string& out) {
  if (unit == L'\b') {
    out += kDelete;
  } else if (unit == kCtrlZ) {
    out += kCtrlD;
  } else {
    const char16_t units[] = {static_cast<char16_t>(unit)};
    characters_.append(std::u16string_view(units, 1), out);
  }
}
