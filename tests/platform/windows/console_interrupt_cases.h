#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/windows/console_interrupts.h"

// The interrupts a console program meets, for tests that send each to a
// child process standing where the game does.

struct InterruptCase {
  const char* name;
  DWORD event;
  // Through the console, as a key would send it; otherwise the handler is
  // called as the system calls it. Wine's console sends no Ctrl-Break to a
  // process group and has no window to close.
  bool throughTheConsole;
};

inline const auto kInterruptCases = testing::Values(
    InterruptCase{"CtrlC", CTRL_C_EVENT, true}, InterruptCase{"CtrlBreak", CTRL_BREAK_EVENT, false},
    InterruptCase{"Close", CTRL_CLOSE_EVENT, false});

inline std::string interruptCaseName(const testing::TestParamInfo<InterruptCase>& info) {
  return info.param.name;
}

// The parent of the test takes no part in the interrupts it sends its child.
inline BOOL WINAPI swallowInterrupt(DWORD) {
  return TRUE;
}

// In the child: the interrupt comes, and the handler must end the process.
[[noreturn]] inline void raiseInterrupt(const InterruptCase& interrupt) {
  if (interrupt.throughTheConsole) {
    GenerateConsoleCtrlEvent(interrupt.event, 0);
    Sleep(5000);
  } else {
    handleConsoleInterrupt(interrupt.event);
  }
  std::exit(0);
}

inline std::wstring consoleTitle() {
  wchar_t title[256] = {};
  GetConsoleTitleW(title, 256);
  return title;
}
