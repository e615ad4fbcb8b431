// The terminal device's Windows transport on Wine's console (run under
// on_console.sh): the console's settings read and put back, the window's size,
// the keys read as a terminal's bytes, the text written as UTF-16, and the
// choice of the device where the console does not draw sequences.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/model/screen_buffer.h"
#include "platform/terminal/keyboard_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/windows/console_settings.h"
#include "platform/windows/terminal_interrupts.h"
#include "platform/windows/virtual_terminal_mode.h"
#include "platform/windows/windows_terminal_input.h"
#include "platform/windows/windows_terminal_output.h"

namespace {

// CONOUT$ and CONIN$ reach the attached console even where the standard handles are redirected.
// Read and write access are both asked for, since the tests also read cells back and put keys in.
HANDLE openConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// The test's console, as CONOUT$ and CONIN$, given back as it was found.
class Console : public testing::Test {
 protected:
  void SetUp() override {
    output_ = openConsole(L"CONOUT$");
    input_ = openConsole(L"CONIN$");
    ASSERT_NE(output_, INVALID_HANDLE_VALUE) << "no console: run under on_console.sh";
    ASSERT_NE(input_, INVALID_HANDLE_VALUE);
    // Taken before a test changes anything, as this is the state TearDown returns to. A fatal
    // failure in SetUp skips the test body.
    ASSERT_TRUE(ConsoleSettings::read(output_, input_, found_));
    FlushConsoleInputBuffer(input_);
  }
  void TearDown() override {
    // Comes first, while the handles the settings were read through are still open.
    found_.restore();
    CloseHandle(output_);
    CloseHandle(input_);
  }

  CONSOLE_SCREEN_BUFFER_INFO info() const {
    CONSOLE_SCREEN_BUFFER_INFO now{};
    GetConsoleScreenBufferInfo(output_, &now);
    return now;
  }
  // wchar_t is 16 bits wide on Windows, so the cells can be read straight into a u16string and
  // compared with u"" literals. The result is cut to what the console delivered.
  std::u16string cellsAt(COORD at, DWORD count) const {
    std::u16string cells(count, u'\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(output_, reinterpret_cast<wchar_t*>(cells.data()), count, at,
                                &read);
    cells.resize(read);
    return cells;
  }
  void type(const std::vector<INPUT_RECORD>& events) {
    DWORD written = 0;
    ASSERT_TRUE(
        WriteConsoleInputW(input_, events.data(), static_cast<DWORD>(events.size()), &written));
  }

  HANDLE output_ = INVALID_HANDLE_VALUE;
  HANDLE input_ = INVALID_HANDLE_VALUE;
  ConsoleSettings found_;
};

// `unit` is one UTF-16 unit, so a character above U+FFFF needs two records; it is 0 for a key
// without a character, such as Page Up. Only the press is made, no release.
INPUT_RECORD keyDown(WORD virtualKey, wchar_t unit) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = TRUE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
  record.Event.KeyEvent.uChar.UnicodeChar = unit;
  return record;
}

// Only the event is made; queuing it does not change the console's real size.
INPUT_RECORD resized(SHORT columns, SHORT rows) {
  INPUT_RECORD record{};
  record.EventType = WINDOW_BUFFER_SIZE_EVENT;
  record.Event.WindowBufferSizeEvent.dwSize = {columns, rows};
  return record;
}

// Wine's console takes the mode, and then shows the sequences as text: there
// the classic console device is the one used, and the console is left as it was.
TEST_F(Console, WhereSequencesShowAsTextTheChoiceFallsBackWithTheConsoleAsItWas) {
  const COORD at = {5, 2};
  SetConsoleCursorPosition(output_, at);
  DWORD written = 0;
  WriteConsoleW(output_, L"before", 6, &written, nullptr);
  // Back to the start of the word, so that a sequence tried out at the cursor and left on the
  // screen would overwrite "before" or move the cursor, and the checks below would see it.
  SetConsoleCursorPosition(output_, at);
  DWORD modeBefore = 0;
  GetConsoleMode(output_, &modeBefore);

  EXPECT_FALSE(enableVirtualTerminal(output_));

  DWORD modeAfter = 0;
  GetConsoleMode(output_, &modeAfter);
  EXPECT_EQ(modeAfter, modeBefore);
  EXPECT_EQ(cellsAt(at, 6), u"before");
  EXPECT_EQ(info().dwCursorPosition.X, at.X);
  EXPECT_EQ(info().dwCursorPosition.Y, at.Y);
  // What makes the choice: the mode is taken, and the sequence is text.
  ASSERT_TRUE(SetConsoleMode(output_, modeBefore | ENABLE_VIRTUAL_TERMINAL_PROCESSING));
  // Escape, '[' and 'm' take three cells, where a console that draws sequences would show none of
  // them.
  WriteConsoleW(output_, L"\x1b[m", 3, &written, nullptr);
  EXPECT_EQ(cellsAt(at, 3), u"\x1b[m");
}

TEST_F(Console, TheSettingsChangedAreAllPutBack) {
  SetConsoleMode(output_, ENABLE_PROCESSED_OUTPUT);
  SetConsoleMode(input_, ENABLE_WINDOW_INPUT);
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
  SetConsoleTextAttribute(output_, FOREGROUND_RED | BACKGROUND_BLUE);
  // A cursor a quarter of a cell high and hidden; of the two, only the visibility is compared
  // below.
  const CONSOLE_CURSOR_INFO hidden = {25, FALSE};
  SetConsoleCursorInfo(output_, &hidden);
  SetConsoleTitleW(L"Tenvale Bowling!");

  found_.restore();

  // Read afresh from the console, so the comparison is with its real state and not with what
  // restore() was asked to do.
  ConsoleSettings now;
  ASSERT_TRUE(ConsoleSettings::read(output_, input_, now));
  EXPECT_EQ(now.outputMode, found_.outputMode);
  EXPECT_EQ(now.inputMode, found_.inputMode);
  EXPECT_EQ(now.outputCodePage, found_.outputCodePage);
  EXPECT_EQ(now.inputCodePage, found_.inputCodePage);
  EXPECT_EQ(now.attributes, found_.attributes);
  EXPECT_EQ(now.cursor.bVisible, found_.cursor.bVisible);
  EXPECT_EQ(now.title, found_.title);
}

TEST_F(Console, TheSizeIsTheWindowsNotTheBuffers) {
  const CONSOLE_SCREEN_BUFFER_INFO before = info();
  const Coord window = consoleWindowSize(output_);
  // The window's edges are inclusive, hence the + 1: 0 to 83 is 84 columns.
  EXPECT_EQ(window.column, before.srWindow.Right - before.srWindow.Left + 1);
  EXPECT_EQ(window.row, before.srWindow.Bottom - before.srWindow.Top + 1);
  // A buffer taller than its window, as a user's console with scrollback is.
  if (SetConsoleScreenBufferSize(output_, {before.dwSize.X, 3000})) {
    // Reached only if the console accepted 3000 rows. The buffer has grown and the window has not,
    // so the answer must be the same as before.
    EXPECT_EQ(consoleWindowSize(output_), window);
    SetConsoleScreenBufferSize(output_, before.dwSize);
  }
}

TEST_F(Console, TheKeyModeReadsKeysOneByOneAndGivesTheModeBack) {
  // Starts from the console's line mode, so that the key mode has line input and echo to turn off
  // and a distinct mode to give back.
  SetConsoleMode(input_, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
  DWORD found = 0;
  GetConsoleMode(input_, &found);
  {
    WindowsTerminalInput keyboard(input_);
    ASSERT_TRUE(keyboard.readable());
    ASSERT_TRUE(keyboard.enterKeyMode());
    DWORD mode = 0;
    GetConsoleMode(input_, &mode);
    EXPECT_EQ(mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT), 0u);
    // Processed input keeps Ctrl-C an interrupt; window input makes the console queue size changes
    // as events, which the next test relies on.
    EXPECT_EQ(mode & (ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT),
              static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT));
    keyboard.leaveKeyMode();
  }
  DWORD after = 0;
  GetConsoleMode(input_, &after);
  EXPECT_EQ(after, found);
}

TEST_F(Console, KeysArriveAsATerminalsBytesAndAResizeWakesTheWait) {
  WindowsTerminalInput keyboard(input_);
  ASSERT_TRUE(keyboard.enterKeyMode());
  std::array<char, 64> buffer{};
  using Outcome = TerminalInput::Read::Outcome;
  // SetUp flushed the buffer and nothing has been typed yet, so the wait has to run out.
  EXPECT_EQ(keyboard.read(buffer, 20).outcome, Outcome::TimedOut);

  // Ten bytes in all: one for A, four for Page Up as an escape sequence, four for the surrogate
  // pair as a single UTF-8 character, one for Enter.
  type({keyDown(0, L'A'), keyDown(VK_PRIOR, 0), keyDown(0, 0xD83C), keyDown(0, 0xDFB3),
        keyDown(VK_RETURN, L'\r')});
  std::string bytes;
  // A read may deliver only part of the keys, and each one reuses the buffer, so the bytes are
  // gathered until all ten are there.
  while (bytes.size() < 10) {
    const TerminalInput::Read read = keyboard.read(buffer, 1000);
    ASSERT_EQ(read.outcome, Outcome::Bytes);
    bytes.append(buffer.data(), read.count);
  }
  EXPECT_EQ(bytes, "A\x1b[5~\xF0\x9F\x8E\xB3\r");

  // A size event carries no bytes, yet it must end the wait, and with an outcome of its own, so
  // the caller can tell it from a key or a timeout.
  type({resized(100, 50)});
  EXPECT_EQ(keyboard.read(buffer, 1000).outcome, Outcome::Woken);
  keyboard.leaveKeyMode();
}

TEST_F(Console, TextGoesOutAsUtf16WithSurrogatePairs) {
  const COORD at = {0, 4};
  SetConsoleCursorPosition(output_, at);
  {
    // The caller holds the output lock around the write; the block lets it go before the cells are
    // read back.
    const ConsoleOutputLock lock;
    ASSERT_TRUE(writeToConsole(output_, "A\xC3\xA9\xF0\x9F\x8E\xB3Z"));
  }
  const std::u16string cells = cellsAt(at, 5);
  ASSERT_GE(cells.size(), 4u);
  EXPECT_EQ(cells.substr(0, 4), u"A\u00E9\xD83C\xDFB3");
}

TEST_F(Console, TheOutputsEndWritesTheRestoreAndPutsTheSettingsBack) {
  // Installed before the output exists and removed only after it is gone, so the settings handed
  // over here stay in place through finish().
  installTerminalInterrupts(found_);
  const COORD at = {0, 6};
  SetConsoleCursorPosition(output_, at);
  {
    WindowsTerminalOutput output(output_);
    // This text must never reach the screen: the row has to read "game" followed directly by the
    // text given to finish().
    output.prepareRestore("stale");
    SetConsoleTitleW(L"Tenvale Bowling!");
    SetConsoleTextAttribute(output_, FOREGROUND_RED);
    EXPECT_EQ(output.send("game"), TerminalOutput::Sent::Whole);
    output.finish("bye");
  }
  removeTerminalInterrupts();
  EXPECT_EQ(cellsAt(at, 7), u"gamebye");
  ConsoleSettings now;
  ASSERT_TRUE(ConsoleSettings::read(output_, input_, now));
  EXPECT_EQ(now.title, found_.title);
  EXPECT_EQ(now.attributes, found_.attributes);
}

// The model the shared keyboard draws the answer into, standing for the device's.
class AnswerModel : public KeyboardConsole {
 public:
  // Nothing to show: the answer is drawn into a screen in memory, which the test reads directly.
  void showPending() override {}
  ScreenBuffer* answerScreen() override { return &screen_; }
  void backgroundReported(RgbColour) override {}
  const ScreenBuffer& screen() const { return screen_; }

 private:
  ScreenBuffer screen_{{84, 30}, {84, 30}};
};

// Enter and Backspace carry their key codes and other units carry 0. A character above U+FFFF in
// `keys` becomes two events.
std::vector<INPUT_RECORD> typed(const std::wstring& keys) {
  std::vector<INPUT_RECORD> events;
  for (const wchar_t key : keys) {
    events.push_back(keyDown(key == L'\r' ? VK_RETURN : key == L'\b' ? VK_BACK : 0, key));
  }
  return events;
}

TEST_F(Console, TheSharedKeyboardTakesTheConsolesKeysAsEditedLines) {
  // Declared before the keyboard, which is given a reference to it, so the model outlives the
  // keyboard.
  AnswerModel model;
  TerminalKeyboard keyboard(std::make_unique<WindowsTerminalInput>(input_), model, true);
  ASSERT_TRUE(keyboard.editing());
  type(typed(L"Jx\bos\u00E9 \U0001F3B3\r"));
  std::istream answers(&keyboard);
  std::string line;
  ASSERT_TRUE(std::getline(answers, line));
  // Backspace removes the x, the surrogate pair arrives as one character, and getline has taken
  // the line end off.
  EXPECT_EQ(line, "Jos\xC3\xA9 \xF0\x9F\x8E\xB3");
  // Drawn by the program, as the screen shows it.
  EXPECT_EQ(model.screen().trimmedRowText(0).substr(0, 6), "Jos\xC3\xA9 ");
  // Ctrl-Z on a line of its own ends the input, as it does at a Windows console.
  type(typed(L"\x1A"));
  // No Enter was typed: here Ctrl-Z on an empty line ends the input at once, and waiting for a
  // line end would block this test.
  EXPECT_FALSE(std::getline(answers, line));
  keyboard.release();
}

}  // namespace
