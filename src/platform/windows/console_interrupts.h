#pragma once

#include <windows.h>

#include <cstdint>

// Ctrl-C, Ctrl-Break and closing the window end the program as they end any
// console program, after the console has its colours and input mode back. The
// system runs the handler on a thread of its own, so every call that changes
// the console holds ConsoleOutputLock; the handler takes it and keeps it, and
// nothing the game does after that reaches the console.

void installConsoleInterrupts(HANDLE output, std::uint16_t attributes, HANDLE input,
                              DWORD inputMode);
void removeConsoleInterrupts();
// The handler itself, which the system calls on its own thread.
BOOL WINAPI handleConsoleInterrupt(DWORD event);

class ConsoleOutputLock {
 public:
  ConsoleOutputLock();
  ~ConsoleOutputLock();
  ConsoleOutputLock(const ConsoleOutputLock&) = delete;
  ConsoleOutputLock& operator=(const ConsoleOutputLock&) = delete;
};
