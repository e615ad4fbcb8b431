#pragma once

#include <windows.h>

#include <string_view>

#include "platform/windows/console_interrupts.h"
#include "platform/windows/console_settings.h"

// Ctrl-C, Ctrl-Break and closing the window end the program on the terminal
// device as they end any console program, after the console has the bytes
// that hand the terminal back (colours, cursor) and its settings as found.
// The system runs the handler on a thread of its own, so every write to the
// console holds ConsoleOutputLock (console_interrupts.h), as the classic
// device's calls do; the handler takes it and keeps it, and nothing the game
// writes after that reaches the console.

void installTerminalInterrupts(const ConsoleSettings& found);
void removeTerminalInterrupts();
// The bytes the handler writes, as things stand now.
void prepareTerminalRestore(std::string_view bytes);
// The console's settings as found, put back now: the program's own end.
void restoreConsoleSettings();
// The handler itself, which the system calls on its own thread.
BOOL WINAPI handleTerminalInterrupt(DWORD event);

// Writes UTF-8 `bytes` to the console as its UTF-16, surrogate pairs and all;
// false when the console refuses them. The caller holds ConsoleOutputLock.
bool writeToConsole(HANDLE console, std::string_view bytes);
