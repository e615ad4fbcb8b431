#include "platform/windows/terminal_interrupts.h"

#include <algorithm>
#include <string>

#include "platform/interrupted_exit.h"

namespace {

// Prepared before the handler can run, and changed only under the lock.
ConsoleSettings found;
std::string restoreBytes;
// The most UTF-16 units one WriteConsoleW call is given.
constexpr std::size_t kLargestWrite = 1 << 14;

std::wstring unitsOf(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int count =
      MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring units(static_cast<std::size_t>(std::max(count, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), units.data(),
                      count);
  return units;
}

}  // namespace

bool writeToConsole(HANDLE console, std::string_view bytes) {
  const std::wstring units = unitsOf(bytes);
  std::wstring_view left(units);
  while (!left.empty()) {
    auto count = static_cast<DWORD>(std::min(kLargestWrite, left.size()));
    // A pair is never cut between two calls.
    if (count < left.size() && IS_HIGH_SURROGATE(left[count - 1])) --count;
    DWORD written = 0;
    if (WriteConsoleW(console, left.data(), count, &written, nullptr) == 0 || written == 0) {
      return false;
    }
    left.remove_prefix(std::min<std::size_t>(written, left.size()));
  }
  return true;
}

BOOL WINAPI handleTerminalInterrupt(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: {
      // Never left: the game's thread stops at its next write.
      const ConsoleOutputLock kept;
      doWorkAndSayBeforeInterruptedExit();
      writeToConsole(found.output, restoreBytes);
      found.restore();
      // What Windows' own handler does; Wine's would exit with 0.
      ExitProcess(STATUS_CONTROL_C_EXIT);
    }
    default:
      return FALSE;
  }
}

void installTerminalInterrupts(const ConsoleSettings& settings) {
  found = settings;
  SetConsoleCtrlHandler(handleTerminalInterrupt, TRUE);
}

void removeTerminalInterrupts() {
  SetConsoleCtrlHandler(handleTerminalInterrupt, FALSE);
}

void prepareTerminalRestore(std::string_view bytes) {
  const ConsoleOutputLock lock;
  restoreBytes.assign(bytes);
}

void restoreConsoleSettings() {
  const ConsoleOutputLock lock;
  found.restore();
}
