/*
 * Runs the game's screen on the real console and checks what the user's buffer holds and whether
 * it is the one shown. UserScreen shows a prepared buffer, UserState takes snapshots of it to
 * compare, and ActiveScreenBuffer reads back whichever buffer is shown. Where a device lives in an
 * inner block, the checks after the block see what its destructor left. The last suite ends a
 * child process by an interrupt instead, so no destructor helps. The shown buffer and the title
 * belong to the whole console, so a test must put them back.
 */
#include "platform/windows/game_screen_buffer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/windows/console_interrupt_cases.h"
#include "platform/windows/console_interrupts.h"
#include "platform/windows/private_screen_buffer.h"
#include "platform/windows/windows_console_device.h"

// The game's own screen buffer on the console these tests run in: shown in
// place of the user's while the game draws, the user's shown again on every
// way out, untouched but for the game's closing lines.

namespace {

// The buffer the console shows now.
class ActiveScreenBuffer {
 public:
  // CONOUT$ opens the buffer that is active at this moment, even with standard output redirected.
  // The handle stays with that buffer, so an object made before a switch does not follow it.
  ActiveScreenBuffer()
      : handle_(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr)) {}
  ~ActiveScreenBuffer() { CloseHandle(handle_); }
  ActiveScreenBuffer(const ActiveScreenBuffer&) = delete;
  ActiveScreenBuffer& operator=(const ActiveScreenBuffer&) = delete;

  std::wstring rowText(SHORT row) const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(handle_, &info);
    std::wstring text(static_cast<std::size_t>(info.dwSize.X), L'\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(handle_, text.data(), static_cast<DWORD>(text.size()), {0, row},
                                &read);
    // The call may read fewer cells than asked, and the rest would be null characters.
    text.resize(read);
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is erased.
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
  }

 private:
  HANDLE handle_;
};

// What the user's buffer looks like and holds, as a shell would leave it.
struct UserState {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  DWORD mode = 0;
  std::wstring firstRow;
  // The cursor's position is not compared, so a test that cares about it must check it separately.
  friend bool operator==(const UserState& a, const UserState& b) {
    return a.info.dwSize.X == b.info.dwSize.X && a.info.dwSize.Y == b.info.dwSize.Y &&
           a.info.srWindow.Left == b.info.srWindow.Left &&
           a.info.srWindow.Top == b.info.srWindow.Top &&
           a.info.srWindow.Right == b.info.srWindow.Right &&
           a.info.srWindow.Bottom == b.info.srWindow.Bottom &&
           a.info.wAttributes == b.info.wAttributes && a.mode == b.mode && a.firstRow == b.firstRow;
  }
};

// Unlike the 84 x 46 that tests give the game's buffer, so a resize that reached the wrong buffer
// would show.
constexpr Coord kUserSize{100, 200};
const wchar_t* const kUserText = L"C:\\> the user's own line";

// A user's buffer of 100 x 200 with a line of the user's, shown as the
// console's, its cursor on the next line.
class UserScreen {
 public:
  UserScreen() : buffer_(kUserSize) {
    // Set before anything is written, so the user's line and what follows it are in 0x1F, a colour
    // the game does not use here.
    SetConsoleTextAttribute(buffer_.handle(), 0x1F);
    DWORD written = 0;
    WriteConsoleW(buffer_.handle(), kUserText, static_cast<DWORD>(wcslen(kUserText)), &written,
                  nullptr);
    // Leaves the cursor at column 0 of row 1, which is why the tests look for the game's closing
    // lines from row 1 on.
    WriteConsoleW(buffer_.handle(), L"\n", 1, &written, nullptr);
    SetConsoleActiveScreenBuffer(buffer_.handle());
  }
  // This body runs before buffer_ is destroyed, so the console has already turned to another
  // buffer when this one goes.
  ~UserScreen() {
    // The console the tests started on, whatever a test left.
    SetConsoleActiveScreenBuffer(GetStdHandle(STD_OUTPUT_HANDLE));
  }
  UserScreen(const UserScreen&) = delete;
  UserScreen& operator=(const UserScreen&) = delete;

  HANDLE handle() const { return buffer_.handle(); }
  const PrivateScreenBuffer& buffer() const { return buffer_; }
  UserState state() const {
    UserState state;
    state.info = buffer_.info();
    GetConsoleMode(buffer_.handle(), &state.mode);
    // Reads only as many cells as the user's line is long; later text on row 0 would go unseen.
    state.firstRow = buffer_.text({0, 0}, static_cast<int>(wcslen(kUserText)));
    return state;
  }

 private:
  PrivateScreenBuffer buffer_;
};

// Writes the marker through the given handle and reads the row back through the shown buffer: they
// agree only if both are the same buffer. It moves the cursor and overwrites the row, so snapshots
// must be taken first, and the row must be blank past the marker because the whole row is
// compared.
bool isShown(HANDLE buffer, const std::wstring& marker, SHORT row) {
  DWORD written = 0;
  SetConsoleCursorPosition(buffer, {0, row});
  WriteConsoleW(buffer, marker.data(), static_cast<DWORD>(marker.size()), &written, nullptr);
  // Opened anew on each call, to find the buffer shown now.
  const std::wstring shown = ActiveScreenBuffer().rowText(row);
  EXPECT_EQ(shown, marker);
  return shown == marker;
}

// The end of the results screen, as the game leaves it after the last answer.
void drawClosingScreen(ConsoleDevice& device) {
  device.writeText("   .-.\n  (   )\n\n\n");
  device.writeText(" The winner for this game is Ann with 300 points!\n");
  device.writeText(" The team scored a total of 300 points.\n\n");
  device.writeText(" Would you like to play again? n\n");
}

TEST(GameScreenBuffer, IsShownInPlaceOfTheUsersWhichNothingTouches) {
  UserScreen user;
  const UserState before = user.state();
  {
    WindowsConsoleDevice device(user.handle(), WindowsConsoleDevice::Screen::OfItsOwn);
    // Stops the test here if there is no separate buffer, since all that follows would draw over
    // the user's.
    ASSERT_NE(device.gameScreen(), user.handle());
    EXPECT_TRUE(isShown(device.gameScreen(), L"the game's", 3));
    // The game sizes, clears and colours its own.
    EXPECT_TRUE(device.setWindowRect({0, 0, 83, 29}));
    // The buffer grows before the window does, because the console refuses a window larger than
    // its buffer. Window edges are inclusive, so 0 to 83 is 84 columns.
    EXPECT_TRUE(device.setScreenBufferSize({84, 46}));
    EXPECT_TRUE(device.setWindowRect({0, 0, 83, 45}));
    device.setTextAttribute(0x0E);
    device.fillCharacter(U'x', 84 * 46, {0, 0});
    device.writeText("drawn");
    device.flush();
    // Compared while the device still lives, so this is about the drawing itself and not about
    // what the destructor puts back.
    EXPECT_EQ(user.state(), before);
  }
  EXPECT_TRUE(isShown(user.handle(), L"the user's again", 5));
}

TEST(GameScreenBuffer, ANormalEndWritesTheLastLinesAboveTheLastQuestionIntoTheUsers) {
  UserScreen user;
  const UserState before = user.state();
  {
    WindowsConsoleDevice device(user.handle(), WindowsConsoleDevice::Screen::OfItsOwn);
    drawClosingScreen(device);
  }
  UserState after = user.state();
  // The user's line keeps row 0, so the two closing lines take rows 1 and 2 and the cursor ends on
  // row 3. Neither the drawing nor the question comes along.
  EXPECT_EQ(user.buffer().text({0, 1}, 49), L" The winner for this game is Ann with 300 points!");
  EXPECT_EQ(user.buffer().text({0, 2}, 39), L" The team scored a total of 300 points.");
  EXPECT_EQ(after.info.dwCursorPosition.X, 0) << "the shell's prompt starts a line";
  EXPECT_EQ(after.info.dwCursorPosition.Y, 3);
  after.info.dwCursorPosition = before.info.dwCursorPosition;
  EXPECT_EQ(after, before);
}

// A game's console taller than its window: every row of it, from the top to
// the question, follows the user's line, once, blank rows and all.
TEST(GameScreenBuffer, AWindowSmallerThanTheGamesBufferLeavesTheWholeResultsInTheUsers) {
  UserScreen user;
  const UserState before = user.state();
  const std::vector<std::wstring> board = {L" ______", L"| Lane: 1, Game: 1 |__1__|",
                                           L"|             Ann | 300 |", L"`------'"};
  {
    WindowsConsoleDevice device(user.handle(), WindowsConsoleDevice::Screen::OfItsOwn);
    ASSERT_TRUE(device.setWindowRect({0, 0, 83, 29}));
    // Makes the buffer 46 rows high behind a window of 30, the case this test is about.
    ASSERT_TRUE(device.setScreenBufferSize({84, 46}));
    device.setTextAttribute(0x0E);
    // The rows are plain ASCII, so narrowing each character to a char loses nothing.
    for (const std::wstring& row : board)
      device.writeText(std::string(row.begin(), row.end()) + "\n");
    device.setTextAttribute(0x07);
    drawClosingScreen(device);
  }
  const std::vector<std::wstring> want = {board[0],
                                          board[1],
                                          board[2],
                                          board[3],
                                          L"   .-.",
                                          L"  (   )",
                                          L"",
                                          L"",
                                          L" The winner for this game is Ann with 300 points!",
                                          L" The team scored a total of 300 points.",
                                          L"",
                                          L" Would you like to play again? n"};
  std::vector<std::wstring> left;
  const UserState after = user.state();
  // The rows below the user's line and above the cursor are what the game left: four of the board
  // and eight of the closing screen, rows 1 to 12. A row missing or written twice changes the
  // list.
  for (SHORT row = 1; row < after.info.dwCursorPosition.Y; ++row) {
    std::wstring text = user.buffer().text({0, row}, kUserSize.column);
    text.erase(text.find_last_not_of(L' ') + 1);
    left.push_back(std::move(text));
  }
  EXPECT_EQ(left, want);
  EXPECT_EQ(after.info.dwCursorPosition.X, 0) << "the shell's prompt starts a line";
  // Row 2 holds the board's second row, drawn in 0x0E in the game's buffer, so 0x1F shows that the
  // text was copied without its colours.
  EXPECT_EQ(user.buffer().attributes({0, 2}, 10), std::vector<WORD>(10, 0x1F))
      << "the board's row in the user's own colours";
  UserState same = after;
  same.info.dwCursorPosition = before.info.dwCursorPosition;
  EXPECT_EQ(same, before) << "written in the user's own colours, nothing else changed";
}

// One screen as the game might leave it, and the lines expected from it, top one first. An empty
// list means that nothing on it counts as a closing message.
struct ClosingCase {
  const char* name;
  const char* drawn;
  std::vector<std::wstring> lines;
};

class ClosingLines : public testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLines, AreTheBlockAboveTheLastQuestion) {
  PrivateScreenBuffer user({84, 40});
  std::vector<std::wstring> lines;
  {
    GameScreenBuffer screen(user.handle());
    ASSERT_TRUE(screen.ofItsOwn());
    const std::string drawn = GetParam().drawn;
    const std::wstring wide(drawn.begin(), drawn.end());
    DWORD written = 0;
    // Written straight to the buffer, so the console itself does the wrapping and the line ends
    // that closingLines has to read back.
    WriteConsoleW(screen.handle(), wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    // Taken inside the block, while the game's buffer still exists.
    lines = screen.closingLines();
  }
  // This test has a bare PrivateScreenBuffer and no UserScreen to turn the console back, so it
  // does so itself, before user is destroyed.
  SetConsoleActiveScreenBuffer(GetStdHandle(STD_OUTPUT_HANDLE));
  EXPECT_EQ(lines, GetParam().lines);
}

// The question counts as the last text whether or not an answer or a line end follows it. The tie
// message has 110 characters, so at 84 columns it takes one full row and 26 cells of the next, and
// must come back as one line. A block of eight short rows is taken for a drawing and gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Screens, ClosingLines,
    testing::Values(
        ClosingCase{"AnsweredQuestion",
                    "drawing\n\n winner\n total\n\n question? n\n",
                    {L" winner", L" total"}},
        ClosingCase{"QuestionLeftOpen",
                    "drawing\n\n winner\n total\n\n question? ",
                    {L" winner", L" total"}},
        ClosingCase{"EndOfInputAfterTheQuestion",
                    "\n\n winner\n total\n\n question? \n",
                    {L" winner", L" total"}},
        ClosingCase{"AWrappedLineIsOneAgain",
                    "\n\n The game resulted in a tie between Annabelle Smithers, Bartholomew "
                    "Jones and Cleopatra Ngata with 180 points!\n total\n\n question? ",
                    {L" The game resulted in a tie between Annabelle Smithers, Bartholomew Jones "
                     L"and Cleopatra Ngata with 180 points!",
                     L" total"}},
        ClosingCase{"ADrawingIsNoClosingMessage", "a\nb\nc\nd\ne\nf\ng\nh\n\n question? ", {}},
        ClosingCase{"NothingAbove", "\n\n\n question? ", {}}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// Each interrupt, in a child process that stands where the game does, on the
// console's own buffer, which the test's process shares with it: that buffer
// is shown again as it was, the title is put back and the child ends as
// Windows ends a console program on Ctrl-C.
class InterruptedGame : public testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptedGame, ShowsTheUsersBufferAsItWas) {
  // In this style the child starts the test program afresh and runs this test from its top, so it
  // opens the console and sets the title itself before it reaches the statement below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Standard output may follow the buffer shown (it does under Wine).
  const HANDLE user =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO before{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(user, &before));
  const std::wstring titleBefore = consoleTitle();
  // A title unlike the game's, so that the check after the child shows whether it was put back.
  SetConsoleTitleW(L"the shell's");
  // An interrupt sent to process group 0 reaches every process on the console, this one too, and
  // would end it without a handler that takes it.
  SetConsoleCtrlHandler(swallowInterrupt, TRUE);
  const InterruptCase interrupt = GetParam();
  // raiseInterrupt does not return, so the device's destructor never runs and the restoring is
  // left to the interrupt handler. If that handler came back without ending the process, the child
  // would exit with 0 and fail the status check.
  EXPECT_EXIT(
      {
        auto device =
            std::make_unique<WindowsConsoleDevice>(user, WindowsConsoleDevice::Screen::OfItsOwn);
        installConsoleInterrupts(
            {device->userScreen(), device->initialAttributes(), device->initialTitle()});
        device->setWindowRect({0, 0, 83, 29});
        device->setScreenBufferSize({84, 46});
        device->setTextAttribute(0x0E);
        device->setTitle(U"Tenvale Bowling!");
        device->writeText("drawing in yellow");
        device->flush();
        raiseInterrupt(interrupt);
      },
      testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
  SetConsoleCtrlHandler(swallowInterrupt, FALSE);
  CONSOLE_SCREEN_BUFFER_INFO after{};
  // This handle was opened before the child switched buffers, so it still names the user's.
  ASSERT_TRUE(GetConsoleScreenBufferInfo(user, &after));
  EXPECT_EQ(after.dwSize.X, before.dwSize.X);
  EXPECT_EQ(after.dwSize.Y, before.dwSize.Y);
  EXPECT_EQ(after.wAttributes, before.wAttributes);
  EXPECT_EQ(consoleTitle(), L"the shell's");
  // After the checks of size and colour, because it writes into the user's buffer.
  EXPECT_TRUE(isShown(user, L"the user's again", after.dwCursorPosition.Y));
  SetConsoleTitleW(titleBefore.c_str());
  CloseHandle(user);
}

// Ctrl-C travels through the console, while Ctrl-Break and Close call the handler directly in the
// child.
INSTANTIATE_TEST_SUITE_P(Events, InterruptedGame, kInterruptCases, interruptCaseName);

}  // namespace
