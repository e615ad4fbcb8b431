#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Ctrl-C, Ctrl-Break and closing the window end the program as they end any
// console program, after the console has its colours, title and input mode
// back, and shows the user's screen buffer again. The system runs the handler
// on a thread of its own, so every call that changes the console holds
// ConsoleOutputLock; the handler takes it and keeps it, and nothing the game
// does after that reaches the console.

// The console as the program found it, which an interrupt puts back.
struct ConsoleAsFound {
  // The user's screen buffer, shown again when the game drew in one of its own.
  HANDLE output = INVALID_HANDLE_VALUE;
  std::uint16_t attributes = 0;
  std::wstring title;
  // INVALID_HANDLE_VALUE when standard input is no console.
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD inputMode = 0;
};

void installConsoleInterrupts(ConsoleAsFound found);
void removeConsoleInterrupts();
// With no console drawn on (output to a pipe or a file) there is nothing to
// put back: an interrupt ends the program as it would without us, after the
// work it owes (interrupted_exit.h).
void installOwedWorkInterrupts();
void removeOwedWorkInterrupts();
BOOL WINAPI handleOwedWorkInterrupt(DWORD event);
// The handler itself, which the system calls on its own thread.
BOOL WINAPI handleConsoleInterrupt(DWORD event);

class ConsoleOutputLock {
 public:
  ConsoleOutputLock();
  ~ConsoleOutputLock();
  ConsoleOutputLock(const ConsoleOutputLock&) = delete;
  ConsoleOutputLock& operator=(const ConsoleOutputLock&) = delete;
};
