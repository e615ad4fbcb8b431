/*
 * Carries the system's KEY_EVENT_RECORD over into the event type the key tables read, and stops
 * the build if a virtual-key code or control-key flag of those tables differs from its windows.h
 * macro.
 */
#include "platform/windows/console_key_event_record.h"

// The tables' own numbers are Windows' own.
static_assert(virtual_key::kBack == VK_BACK && virtual_key::kTab == VK_TAB &&
              virtual_key::kReturn == VK_RETURN && virtual_key::kShift == VK_SHIFT &&
              virtual_key::kControl == VK_CONTROL && virtual_key::kMenu == VK_MENU &&
              virtual_key::kEscape == VK_ESCAPE && virtual_key::kPrior == VK_PRIOR &&
              virtual_key::kNext == VK_NEXT && virtual_key::kEnd == VK_END &&
              virtual_key::kHome == VK_HOME && virtual_key::kLeft == VK_LEFT &&
              virtual_key::kUp == VK_UP && virtual_key::kRight == VK_RIGHT &&
              virtual_key::kDown == VK_DOWN && virtual_key::kInsert == VK_INSERT &&
              virtual_key::kDelete == VK_DELETE);
static_assert(control_key::kRightAlt == RIGHT_ALT_PRESSED &&
              control_key::kLeftAlt == LEFT_ALT_PRESSED &&
              control_key::kRightCtrl == RIGHT_CTRL_PRESSED &&
              control_key::kLeftCtrl == LEFT_CTRL_PRESSED && control_key::kShift == SHIFT_PRESSED);

ConsoleKeyEvent consoleKeyEventOf(const KEY_EVENT_RECORD& record) {
  // The values go in by position, so their order must follow the fields of ConsoleKeyEvent.
  // Comparing with FALSE makes any nonzero BOOL true, and wchar_t is 16 bits on Windows, so the
  // cast keeps the whole unit.
  return {record.bKeyDown != FALSE, record.wRepeatCount, record.wVirtualKeyCode,
          static_cast<char16_t>(record.uChar.UnicodeChar), record.dwControlKeyState};
}
