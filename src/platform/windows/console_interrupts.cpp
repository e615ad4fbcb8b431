#include "platform/windows/console_interrupts.h"

#include "platform/interrupted_exit.h"

namespace {

// Prepared before the handler can run; it only reads it.
ConsoleAsFound restore;

// Recursive, as a critical section is: the exit that follows the handler may
// run the device's own shut-down on the handler's thread.
CRITICAL_SECTION& outputSection() {
  static CRITICAL_SECTION* section = [] {
    auto* created = new CRITICAL_SECTION;
    InitializeCriticalSection(created);
    return created;
  }();
  return *section;
}

}  // namespace

BOOL WINAPI handleConsoleInterrupt(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
      // Never left: the game's thread stops at its next console call.
      EnterCriticalSection(&outputSection());
      doWorkAndSayBeforeInterruptedExit();
      SetConsoleActiveScreenBuffer(restore.output);
      SetConsoleTextAttribute(restore.output, restore.attributes);
      SetConsoleTitleW(restore.title.c_str());
      if (restore.input != INVALID_HANDLE_VALUE) SetConsoleMode(restore.input, restore.inputMode);
      // What Windows' own handler does; Wine's would exit with 0.
      ExitProcess(STATUS_CONTROL_C_EXIT);
    default:
      return FALSE;
  }
}

BOOL WINAPI handleOwedWorkInterrupt(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
      doWorkAndSayBeforeInterruptedExit();
      // Not handled: the system's own handler ends the program as before.
      return FALSE;
    default:
      return FALSE;
  }
}

void installOwedWorkInterrupts() {
  outputSection();
  SetConsoleCtrlHandler(handleOwedWorkInterrupt, TRUE);
}

void removeOwedWorkInterrupts() {
  SetConsoleCtrlHandler(handleOwedWorkInterrupt, FALSE);
}

void installConsoleInterrupts(ConsoleAsFound found) {
  outputSection();
  restore = std::move(found);
  SetConsoleCtrlHandler(handleConsoleInterrupt, TRUE);
}

void removeConsoleInterrupts() {
  SetConsoleCtrlHandler(handleConsoleInterrupt, FALSE);
}

ConsoleOutputLock::ConsoleOutputLock() {
  EnterCriticalSection(&outputSection());
}

ConsoleOutputLock::~ConsoleOutputLock() {
  LeaveCriticalSection(&outputSection());
}
