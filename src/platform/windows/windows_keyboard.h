#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <streambuf>
#include <string>

#include "platform/console_device.h"
#include "platform/terminal/key_decoder.h"
#include "platform/text/utf16_conversion.h"
#include "platform/windows/answer_on_console.h"
#include "platform/windows/console_key_events.h"

class WindowsConsoleDevice;

// Standard input for the prompts on Windows. From the console the game draws
// on: key events through ReadConsoleInputW, with the console's echo and line
// editing off, and the answer drawn by the program's own line editor, so that
// nothing the console would echo can pass the answer's columns or scroll the
// board. From a console the game does not draw on: whole lines through
// ReadConsoleW, edited and echoed by the console itself, as UTF-8. Either way
// a line that starts with Ctrl-Z ends the input, as it does for the C runtime.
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
  // The console the game draws on, which shows the answers as they are typed
  // and is told when the input ends; none: the console edits lines itself.
  void typeInto(WindowsConsoleDevice* console);
  // Gives the console back the input mode it had.
  void restoreConsoleMode();
  bool fromConsole() const { return fromConsole_; }
  // The console's input mode before this keyboard set its own.
  DWORD originalMode() const { return originalMode_; }

 protected:
  int_type underflow() override;

 private:
  bool readConsoleLine();
  bool readEditedLine();
  bool readKeys();
  bool readBytes();

  HANDLE input_;
  ConsoleDevice* output_ = nullptr;
  WindowsConsoleDevice* console_ = nullptr;
  bool fromConsole_ = false;
  DWORD originalMode_ = 0;
  bool ended_ = false;
  bool atLineStart_ = true;  // a line too long for one read comes in several
  Utf16ToUtf8 decoder_;
  ConsoleKeyEvents keyEvents_;
  AnswerOnConsole answer_;
  // Keys read but not yet applied: typed ahead of their question.
  std::deque<Key> keys_;
  std::array<wchar_t, 4096> units_{};
  std::array<INPUT_RECORD, 512> records_{};
  std::string text_;  // what the last read delivered
};
