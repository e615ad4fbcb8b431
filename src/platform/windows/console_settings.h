#pragma once

#include <windows.h>

#include <string>

// What the program may change of the user's console while it runs on it as
// a terminal: the modes of its input and output, its code pages, its colours,
// its cursor and its title. Read when the program starts and put back on
// every way out. Its buffer's size, its window and its scrollback the program
// never changes.
struct ConsoleSettings {
  HANDLE output = INVALID_HANDLE_VALUE;
  // INVALID_HANDLE_VALUE when standard input is no console.
  HANDLE input = INVALID_HANDLE_VALUE;
  DWORD outputMode = 0;
  DWORD inputMode = 0;
  UINT outputCodePage = 0;
  UINT inputCodePage = 0;
  WORD attributes = 0;
  CONSOLE_CURSOR_INFO cursor = {};
  std::wstring title;

  // False when `output` is no console.
  static bool read(HANDLE output, HANDLE input, ConsoleSettings& settings);
  // Calls only console functions, so that an interrupt's handler may too.
  void restore() const;
};
