#include "platform/windows/console_key_bytes.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr char16_t kCtrlZ = 0x1A;
constexpr char kCtrlD = 0x04;
constexpr char kDelete = 0x7F;
constexpr std::uint32_t kShift = control_key::kShift;
constexpr std::uint32_t kAlt = control_key::kLeftAlt | control_key::kRightAlt;
constexpr std::uint32_t kCtrl = control_key::kLeftCtrl | control_key::kRightCtrl;

// The keys that send a sequence rather than a character: the final byte of
// "ESC [ <final>" or, with a number, of "ESC [ <number> ~".
struct SequenceKey {
  std::uint16_t virtualKey;
  char final;
  int number;  // 0: no number
};

constexpr SequenceKey kSequenceKeys[] = {
    {virtual_key::kUp, 'A', 0},     {virtual_key::kDown, 'B', 0},   {virtual_key::kRight, 'C', 0},
    {virtual_key::kLeft, 'D', 0},   {virtual_key::kHome, 'H', 0},   {virtual_key::kEnd, 'F', 0},
    {virtual_key::kInsert, '~', 2}, {virtual_key::kDelete, '~', 3}, {virtual_key::kPrior, '~', 5},
    {virtual_key::kNext, '~', 6},
};

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4; 1 for none.
int modifierOf(std::uint32_t state) {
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

void ConsoleKeyBytes::append(const ConsoleKeyEvent& key, std::string& out) {
  const char16_t unit = key.unit;
  // Released keys say nothing, except Alt let go after a code typed on the
  // keypad: that release carries the character.
  if (!key.keyDown && !(key.virtualKey == virtual_key::kMenu && unit != 0)) return;
  const int repeats = key.repeatCount == 0 ? 1 : key.repeatCount;
  for (const SequenceKey& sequenceKey : kSequenceKeys) {
    if (sequenceKey.virtualKey != key.virtualKey) continue;
    const std::string bytes = sequenceFor(sequenceKey, modifierOf(key.controlKeys));
    for (int i = 0; i < repeats; ++i) out += bytes;
    return;
  }
  if (unit == 0) return;  // Shift, Ctrl, a function key of no meaning here
  for (int i = 0; i < repeats; ++i) appendCharacter(unit, out);
}

void ConsoleKeyBytes::appendCharacter(char16_t unit, std::string& out) {
  if (unit == u'\b') {
    out += kDelete;
  } else if (unit == kCtrlZ) {
    out += kCtrlD;
  } else {
    const char16_t units[] = {unit};
    characters_.append(std::u16string_view(units, 1), out);
  }
}
