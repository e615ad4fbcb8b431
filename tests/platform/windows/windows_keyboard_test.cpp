/*
 * Checks that input from a pipe or from the console reaches a std::istream as the right bytes.
 * Console tests queue key records with typeKeys and read the outcome through nextLine. The first
 * group leaves editing and echo to the console, and lines end in "\r\n"; the KeyboardOnConsole
 * group attaches a device, so the program edits and draws the answer itself, and lines end in
 * "\n". The console's input buffer and mode outlive a single test, so each test starts from a
 * flushed buffer and the mode is put back.
 */
#include "platform/windows/windows_keyboard.h"

#include "platform/windows/private_screen_buffer.h"
#include "platform/windows/windows_console_device.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// Unformatted iterators keep blanks, line ends and zero bytes, which >> would skip or split on.
// Returns only when the keyboard reports its end.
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
  // A pipe reports its end only once the last write handle is closed; left open, everything()
  // would wait for ever.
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
    // Other characters go in with key code 0 and are known by their character alone.
    record.Event.KeyEvent.wVirtualKeyCode = key == L'\r' ? VK_RETURN : key == L'\b' ? VK_BACK : 0;
    record.Event.KeyEvent.uChar.UnicodeChar = key;
    records.push_back(record);
    // The same record goes in again as the release, so L"12\r" makes six records.
    record.Event.KeyEvent.bKeyDown = FALSE;
    records.push_back(record);
  }
  DWORD written = 0;
  // ASSERT_TRUE needs a void function and leaves only this helper; the calling test goes on.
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
    // Drops keys an earlier test left unread, which would otherwise head this test's first line.
    FlushConsoleInputBuffer(handle_);
  }
  ~ConsoleInput() { CloseHandle(handle_); }
  ConsoleInput(const ConsoleInput&) = delete;
  ConsoleInput& operator=(const ConsoleInput&) = delete;
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// getline takes the '\n' off and it is put back here, so a test sees the exact line end. An empty
// result means the input ended with nothing read. The stream is new on each call, so a lasting end
// has to come from the keyboard, not from a stream's eof flag.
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
  // U+1F3B3 is two UTF-16 units here, so two key presses, which must come out joined as one
  // four-byte UTF-8 sequence.
  typeKeys(console.handle(), L"Zo\u00EB \U0001F3B3\r");
  typeKeys(console.handle(), L"Jx\bos\u00E9\r");
  EXPECT_EQ(nextLine(keyboard), "Zo\xC3\xAB \xF0\x9F\x8E\xB3\r\n");
  EXPECT_EQ(nextLine(keyboard), "Jos\xC3\xA9\r\n");
}

TEST(WindowsKeyboard, ALineThatStartsWithCtrlZEndsTheInput) {
  ConsoleInput console;
  WindowsKeyboard keyboard(console.handle());
  // Three lines are queued: Ctrl-Z after a letter is plain data, Ctrl-Z at the start is the end,
  // and "more" must never be delivered.
  typeKeys(console.handle(), L"a\x1A\r\x1A\rmore\r");
  EXPECT_EQ(nextLine(keyboard), "a\x1A\r\n");
  EXPECT_EQ(nextLine(keyboard), "");
  EXPECT_EQ(keyboard.sgetc(), std::char_traits<char>::eof()) << "the end stays";
}

TEST(WindowsKeyboard, SetsTheConsolesLineEditingAndGivesItsModeBack) {
  ConsoleInput console;
  DWORD before = 0;
  ASSERT_TRUE(GetConsoleMode(console.handle(), &before));
  // Starts with line input and echo off, so finding them on below shows that the keyboard set
  // them.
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

// The keyboard typing into the console the game draws on: the console echoes
// nothing and the line editor draws the answer at the question's cursor.
class KeyboardOnConsole : public testing::Test {
 protected:
  KeyboardOnConsole() : device_(screen_.handle()), keyboard_(input_.handle()) {
    keyboard_.showBefore(&device_);
    keyboard_.typeInto(&device_);
  }
  // Detaches the device before the members are destroyed, then puts the input mode back for the
  // next test.
  ~KeyboardOnConsole() override {
    keyboard_.typeInto(nullptr);
    keyboard_.restoreConsoleMode();
  }

  // The question, written at column 0 of `row`.
  void ask(const char* question, SHORT row) {
    device_.setCursorPosition({0, row});
    device_.writeText(question);
  }
  COORD cursor() const { return screen_.info().dwCursorPosition; }

  // Order matters: the device and the keyboard are built from the two handles above them, and
  // being destroyed in reverse they are gone before the handles close.
  ConsoleInput input_;
  PrivateScreenBuffer screen_;
  WindowsConsoleDevice device_;
  WindowsKeyboard keyboard_;
};

TEST_F(KeyboardOnConsole, TurnsTheConsolesEchoAndLineEditingOffAndGivesThemBack) {
  DWORD mode = 0;
  GetConsoleMode(input_.handle(), &mode);
  EXPECT_EQ(mode & (ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT), 0u);
  EXPECT_NE(mode & ENABLE_PROCESSED_INPUT, 0u) << "Ctrl-C stays an interrupt";
  // The fixture's destructor calls this again, so a second call must be harmless.
  keyboard_.restoreConsoleMode();
  DWORD restored = 0;
  GetConsoleMode(input_.handle(), &restored);
  EXPECT_EQ(restored, keyboard_.originalMode());
}

TEST_F(KeyboardOnConsole, DrawsTheEditedAnswerAtTheQuestion) {
  ask(" Name: ", 10);
  typeKeys(input_.handle(), L"Jx\bos\u00E9\r");
  EXPECT_EQ(nextLine(keyboard_), "Jos\xC3\xA9\n");
  // The question fills columns 0 to 6 and the answer 7 to 10; the blank at 11 shows that the
  // erased x left nothing behind.
  EXPECT_EQ(screen_.text({0, 10}, 12), L" Name: Jos\u00E9 ");
  EXPECT_EQ(cursor().X, 0);
  EXPECT_EQ(cursor().Y, 11);
}

TEST_F(KeyboardOnConsole, KeysTypedAheadAreDrawnAtTheirQuestion) {
  // Both answers are queued before either question is drawn. With the console's echo off, each
  // appears only when its line is read, by which time ask() has placed the cursor.
  typeKeys(input_.handle(), L"12\r34\r");
  ask(" First? ", 3);
  EXPECT_EQ(nextLine(keyboard_), "12\n");
  ask(" Second? ", 7);
  EXPECT_EQ(nextLine(keyboard_), "34\n");
  EXPECT_EQ(screen_.text({0, 3}, 11), L" First? 12 ");
  EXPECT_EQ(screen_.text({0, 7}, 12), L" Second? 34 ");
}

TEST_F(KeyboardOnConsole, ALongAnswerNeverReachesPastItsColumnsNorScrolls) {
  DWORD done = 0;
  // Marks columns 79 to 83 of the question's row, to show whether the answer runs into them.
  FillConsoleOutputCharacterW(screen_.handle(), L'#', 5, {79, 20}, &done);
  device_.setCursorPosition({0, 0});
  device_.writeText("the board");
  ask(" How many pins were hit on this bowl? ", 20);
  const std::wstring typed(100, L'7');
  typeKeys(input_.handle(), typed + L"\r");
  EXPECT_EQ(nextLine(keyboard_), std::string(100, '7') + "\n");
  // The question takes 38 columns, so the answer has 38 to 78, which is 41 cells for 100 digits.
  // The view slides, but the line returned above is whole.
  EXPECT_EQ(screen_.text({38, 20}, 41), std::wstring(41, L'7')) << "the answer's end in view";
  EXPECT_EQ(screen_.text({79, 20}, 5), L"#####") << "columns 79 to 83 keep what they showed";
  EXPECT_EQ(screen_.text({0, 0}, 9), L"the board") << "nothing scrolled";
  EXPECT_EQ(screen_.text({0, 21}, 1), L" ");
}

TEST_F(KeyboardOnConsole, CtrlZThenEnterEndsTheInput) {
  ask(" Again? ", 5);
  typeKeys(input_.handle(), L"\x1A");
  std::istream input(&keyboard_);
  // Shown before Enter, as the console shows it.
  std::thread enter([this] {
    // getline below blocks until Enter, so Enter has to come from another thread; the pause leaves
    // time for the Ctrl-Z to be read and drawn first.
    Sleep(200);
    typeKeys(input_.handle(), L"\r");
  });
  std::string line;
  std::getline(input, line);
  enter.join();
  EXPECT_TRUE(input.eof());
  EXPECT_EQ(line, "");
  EXPECT_EQ(screen_.text({0, 5}, 11), L" Again?    ") << "the ^Z goes with the end";
  EXPECT_EQ(keyboard_.sgetc(), std::char_traits<char>::eof()) << "the end stays";
  // Nobody waits to see what is drawn from now on: it reaches the console at
  // the next flush.
  const std::uint64_t calls = device_.consoleCalls();
  // The count of console calls must not move during the 100 fills, and the cell stays blank until
  // flush().
  for (int i = 0; i < 100; ++i) device_.fillCharacter(U'x', 80, {0, 6});
  EXPECT_EQ(device_.consoleCalls(), calls);
  EXPECT_EQ(screen_.text({0, 6}, 1), L" ");
  device_.flush();
  EXPECT_EQ(screen_.text({0, 6}, 1), L"x");
}

TEST_F(KeyboardOnConsole, CtrlZTakenBackOrWithinALineEndsNothing) {
  ask(" Name: ", 5);
  // The first Ctrl-Z is erased by the Backspace, so the line no longer starts with one. The
  // second, after "Ann", is dropped from both the answer and the screen, whereas the console's own
  // editing hands it on as a byte.
  typeKeys(input_.handle(), L"\x1A\bAnn\x1A\r");
  EXPECT_EQ(nextLine(keyboard_), "Ann\n");
  EXPECT_EQ(screen_.text({0, 5}, 11), L" Name: Ann ");
}

}  // namespace
