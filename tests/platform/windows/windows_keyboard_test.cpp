#include "platform/windows/windows_keyboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

std::string everything(WindowsKeyboard& keyboard) {
  std::istream input(&keyboard);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

TEST(WindowsKeyboard, FromAPipeTakesTheBytesAsTheyAre) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  // The C runtime's text mode would end the input at 0x1A and drop the CRs.
  const std::string bytes("2\r\nAnn\x1A\r\nB\0b\xFF\n\x1A", 16);
  DWORD written = 0;
  ASSERT_TRUE(
      WriteFile(writeEnd, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  CloseHandle(writeEnd);
  WindowsKeyboard keyboard(readEnd);
  EXPECT_FALSE(keyboard.fromConsole());
  EXPECT_EQ(everything(keyboard), bytes);
  CloseHandle(readEnd);
}

TEST(WindowsKeyboard, AClosedInputIsTheEnd) {
  WindowsKeyboard keyboard(INVALID_HANDLE_VALUE);
  EXPECT_EQ(everything(keyboard), "");
}

// Keys as the console's input buffer holds them: one press for each UTF-16
// unit; Enter and Backspace carry their keys' codes, which the line editing
// goes by.
void typeKeys(HANDLE console, const std::wstring& keys) {
  std::vector<INPUT_RECORD> records;
  for (const wchar_t key : keys) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = key == L'\r' ? VK_RETURN : key == L'\b' ? VK_BACK : 0;
    record.Event.KeyEvent.uChar.UnicodeChar = key;
    records.push_back(record);
    record.Event.KeyEvent.bKeyDown = FALSE;
    records.push_back(record);
  }
  DWORD written = 0;
  ASSERT_TRUE(
      WriteConsoleInputW(console, records.data(), static_cast<DWORD>(records.size()), &written));
}

class ConsoleInput {
 public:
  ConsoleInput()
      : handle_(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << "no console: run under on_console.sh";
    FlushConsoleInputBuffer(handle_);
  }
  ~ConsoleInput() { CloseHandle(handle_); }
  ConsoleInput(const ConsoleInput&) = delete;
  ConsoleInput& operator=(const ConsoleInput&) = delete;
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string nextLine(WindowsKeyboard& keyboard) {
  std::istream input(&keyboard);
  std::string line;
  std::getline(input, line);
  return input ? line + '\n' : line;
}

TEST(WindowsKeyboard, FromTheConsoleReadsEditedLinesAsUtf8) {
  ConsoleInput console;
  WindowsKeyboard keyboard(console.handle());
  EXPECT_TRUE(keyboard.fromConsole());
  typeKeys(console.handle(), L"Zo\u00EB \U0001F3B3\r");
  typeKeys(console.handle(), L"Jx\bos\u00E9\r");
  EXPECT_EQ(nextLine(keyboard), "Zo\xC3\xAB \xF0\x9F\x8E\xB3\r\n");
  EXPECT_EQ(nextLine(keyboard), "Jos\xC3\xA9\r\n");
}

TEST(WindowsKeyboard, ALineThatStartsWithCtrlZEndsTheInput) {
  ConsoleInput console;
  WindowsKeyboard keyboard(console.handle());
  typeKeys(console.handle(), L"a\x1A\r\x1A\rmore\r");
  EXPECT_EQ(nextLine(keyboard), "a\x1A\r\n");
  EXPECT_EQ(nextLine(keyboard), "");
  EXPECT_EQ(keyboard.sgetc(), std::char_traits<char>::eof()) << "the end stays";
}

TEST(WindowsKeyboard, SetsTheConsolesLineEditingAndGivesItsModeBack) {
  ConsoleInput console;
  DWORD before = 0;
  ASSERT_TRUE(GetConsoleMode(console.handle(), &before));
  SetConsoleMode(console.handle(), ENABLE_PROCESSED_INPUT);
  {
    WindowsKeyboard keyboard(console.handle());
    DWORD mode = 0;
    GetConsoleMode(console.handle(), &mode);
    constexpr DWORD kEditing = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;
    EXPECT_EQ(mode & kEditing, kEditing);
  }
  DWORD after = 0;
  GetConsoleMode(console.handle(), &after);
  EXPECT_EQ(after, static_cast<DWORD>(ENABLE_PROCESSED_INPUT));
  SetConsoleMode(console.handle(), before);
}

}  // namespace
