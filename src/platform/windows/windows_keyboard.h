#pragma once

#include <windows.h>

#include <array>
#include <streambuf>
#include <string>

#include "platform/console_device.h"
#include "platform/text/utf16_conversion.h"

// Standard input for the prompts on Windows. From a console: whole lines
// through ReadConsoleW, edited and echoed by the console itself, as UTF-8; a
// line that starts with Ctrl-Z ends the input, as it does for the C runtime.
// From a pipe or a file: the bytes as they are, with no text-mode translation.
// Shows everything written so far before it waits.
class WindowsKeyboard : public std::streambuf {
 public:
  explicit WindowsKeyboard(HANDLE input);
  ~WindowsKeyboard() override { restoreConsoleMode(); }
  WindowsKeyboard(const WindowsKeyboard&) = delete;
  WindowsKeyboard& operator=(const WindowsKeyboard&) = delete;

  // The device whose text must show before the keyboard waits, and which is
  // told what was read; none at first.
  void showBefore(ConsoleDevice* output) { output_ = output; }
  // Gives the console back the input mode it had.
  void restoreConsoleMode();
  bool fromConsole() const { return fromConsole_; }
  // The console's input mode before this keyboard set its own.
  DWORD originalMode() const { return originalMode_; }

 protected:
  int_type underflow() override;

 private:
  bool readConsoleLine();
  bool readBytes();

  HANDLE input_;
  ConsoleDevice* output_ = nullptr;
  bool fromConsole_ = false;
  DWORD originalMode_ = 0;
  bool ended_ = false;
  bool atLineStart_ = true;  // a line too long for one read comes in several
  Utf16ToUtf8 decoder_;
  std::array<wchar_t, 4096> units_{};
  std::string text_;  // what the last read delivered
};
