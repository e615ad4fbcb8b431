#include "platform/windows/virtual_terminal_mode.h"

#include <array>

namespace {

// Saves and restores the cursor (DECSC, DECRC): nothing to see where the
// sequences are drawn, four cells of text where they are not.
constexpr wchar_t kProbe[] =
    L"\x1b"
    L"7\x1b"
    L"8";
constexpr SHORT kProbeLength = 4;

// Writes the probe at the cursor: true when the cursor stays where it was.
// Where it moved, the cells it wrote over and the cursor are put back.
bool drawsSequences(HANDLE output, const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const COORD at = info.dwCursorPosition;
  std::array<CHAR_INFO, kProbeLength> cells{};
  SMALL_RECT region = {at.X, at.Y, static_cast<SHORT>(at.X + kProbeLength - 1), at.Y};
  const COORD size = {kProbeLength, 1};
  if (ReadConsoleOutputW(output, cells.data(), size, {0, 0}, &region) == 0) return false;
  DWORD written = 0;
  WriteConsoleW(output, kProbe, kProbeLength, &written, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO after = {};
  GetConsoleScreenBufferInfo(output, &after);
  const bool drawn = after.dwCursorPosition.X == at.X && after.dwCursorPosition.Y == at.Y;
  if (!drawn) {
    WriteConsoleOutputW(output, cells.data(), size, {0, 0}, &region);
    SetConsoleCursorPosition(output, at);
  }
  return drawn;
}

}  // namespace

bool enableVirtualTerminal(HANDLE output) {
  DWORD found = 0;
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  if (GetConsoleMode(output, &found) == 0 || GetConsoleScreenBufferInfo(output, &info) == 0) {
    return false;
  }
  // No room for the probe on the cursor's row: it would wrap, or scroll the
  // buffer; the classic console is the safe guess.
  if (info.dwCursorPosition.X + kProbeLength >= info.dwSize.X) return false;
  const DWORD wanted = found | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
  DWORD taken = 0;
  if (SetConsoleMode(output, wanted) == 0 || GetConsoleMode(output, &taken) == 0 ||
      (taken & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0 || !drawsSequences(output, info)) {
    SetConsoleMode(output, found);
    return false;
  }
  return true;
}
