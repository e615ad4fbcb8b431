#include "platform/windows/windows_console_device.h"

#include "platform/windows/console_interrupts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console_operations.h"
#include "console/console_state.h"
#include "platform/windows/console_interrupt_cases.h"
#include "platform/windows/private_screen_buffer.h"
#include "run/application.h"
#include "support/scripted_game.h"
#include "support/scripted_keyboard.h"
#include "support/standard_input.h"

// These run on a console screen buffer of their own, never shown, and read
// back what the console holds, so they pin what Windows does with the calls
// and not how Wine draws the buffer on its terminal (where it skips some fills
// in the middle of a row and gives a wide character one cell).

namespace {

TEST(WindowsConsoleDevice, ResizesOnlyAsTheConsoleAllows) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  const Coord largest = device.largestWindowSize();
  ASSERT_GE(largest.column, kSize.column);
  ASSERT_GE(largest.row, kSize.row);

  EXPECT_FALSE(device.setScreenBufferSize({80, 30})) << "a buffer narrower than its window";
  EXPECT_FALSE(device.setWindowRect({0, 0, 84, 29})) << "a window wider than its buffer";
  const auto wider = static_cast<std::int16_t>(largest.column + 10);
  EXPECT_TRUE(device.setScreenBufferSize({wider, 40}));
  // Windows also refuses a window wider than the display can show; Wine takes it.
  EXPECT_TRUE(device.setWindowRect({0, 0, 79, 39}));
  EXPECT_TRUE(device.setScreenBufferSize({80, 40}));

  ScreenBufferInfo info;
  ASSERT_TRUE(device.readScreenBufferInfo(info));
  EXPECT_EQ(info.size, (Coord{80, 40}));
  EXPECT_EQ(info.window, (WindowRect{0, 0, 79, 39}));
  EXPECT_EQ(info.attributes, kDefaultAttributes);
}

// The buffer takes the size asked for, larger than the display too, so that
// the board never wraps in it; only the window is cut to the largest window.
TEST(WindowsConsoleDevice, TheConsoleLayerCutsOnlyTheWindowToTheLargestWindow) {
  PrivateScreenBuffer console;
  installConsoleDevice(std::make_unique<WindowsConsoleDevice>(console.handle()));
  const Coord largest = consoleDevice().largestWindowSize();
  setConsoleSize(84, 40);
  EXPECT_EQ(console.info().dwSize.X, 84);
  EXPECT_EQ(console.info().dwSize.Y, 40);
  const int wider = largest.column + 16;
  const int taller = largest.row + 10;
  setConsoleSize(wider, taller);
  EXPECT_EQ(console.info().dwSize.X, wider);
  EXPECT_EQ(console.info().dwSize.Y, taller);
  const SMALL_RECT window = console.info().srWindow;
  EXPECT_EQ(window.Left, 0);
  EXPECT_EQ(window.Top, 0);
  EXPECT_EQ(window.Right, largest.column - 1);
  EXPECT_EQ(window.Bottom, largest.row - 1);
  setConsoleSize(9, 30);
  EXPECT_EQ(console.info().dwSize.X, wider);
  setConsoleSize(84, 30);
  EXPECT_EQ(console.info().dwSize.X, 84);
  EXPECT_EQ(console.info().dwSize.Y, 30);
  installConsoleDevice(nullptr);
}

struct TextCase {
  const char* what;
  std::vector<std::string> pieces;  // written one writeText each
  std::wstring cells;               // what row 0 holds from column 0
};

class WindowsConsoleText : public testing::TestWithParam<TextCase> {};

TEST_P(WindowsConsoleText, FillsOneCellPerCharacter) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  for (const std::string& piece : GetParam().pieces) device.writeText(piece);
  device.flush();
  const std::wstring& want = GetParam().cells;
  EXPECT_EQ(console.text({0, 0}, static_cast<int>(want.size())), want);
  EXPECT_EQ(console.info().dwCursorPosition.X, static_cast<SHORT>(want.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsConsoleText,
    testing::Values(
        TextCase{"ascii", {"Ann 300"}, L"Ann 300"},
        TextCase{"latin", {"Zo\xC3\xAB Jos\xC3\xA9"}, L"Zo\u00EB Jos\u00E9"},
        TextCase{
            "cut between writes", {"Zo\xC3", "\xAB", "|\xE2\x82", "\xAC|"}, L"Zo\u00EB|\u20AC|"},
        TextCase{"above U+FFFF",
                 {"a\xF0\x9F\x8E\xB3"
                  "b"},
                 L"a\uFFFD b"},
        TextCase{"cut above U+FFFF",
                 {"a\xF0\x9F", "\x8E",
                  "\xB3"
                  "b"},
                 L"a\uFFFD b"},
        TextCase{"ill-formed", {"a\xC3(\xFF\xED\xA0\x80z"}, L"a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFDz"},
        TextCase{"controls",
                 {"a\x1B[31mb\x07\x08\x7F\xC2\x9B"},
                 L"a\uFFFD[31mb\uFFFD\uFFFD\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<TextCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(WindowsConsoleDevice, TextLandsInOrderWithTheConsoleCalls) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  device.writeText("ab\n");
  device.setTextAttribute(0x0E);
  device.writeText("Y");
  device.setTextAttribute(0x07);
  device.writeText("n");
  device.setCursorPosition({5, 3});
  device.writeText("cd");
  ScreenBufferInfo info;
  ASSERT_TRUE(device.readScreenBufferInfo(info));
  EXPECT_EQ(info.cursor, (Coord{7, 3}));
  EXPECT_EQ(console.text({0, 0}, 2), L"ab");
  EXPECT_EQ(console.text({0, 1}, 2), L"Yn");
  EXPECT_EQ(console.attributes({0, 1}, 2), (std::vector<WORD>{0x0E, 0x07}));
  EXPECT_EQ(console.text({5, 3}, 2), L"cd");
}

TEST(WindowsConsoleDevice, FillsRunOnAcrossRowsStopAtTheEndAndLeaveTheCursor) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  device.setCursorPosition({3, 7});
  EXPECT_TRUE(device.fillCharacter(U'x', 100, {80, 0}));
  EXPECT_TRUE(device.fillAttribute(0x1E, 100, {80, 0}));
  EXPECT_EQ(console.text({79, 0}, 6), L" xxxxx");
  EXPECT_EQ(console.text({0, 2}, 13), L"xxxxxxxxxxxx ");
  EXPECT_EQ(console.attributes({11, 2}, 2), (std::vector<WORD>{0x1E, 0x07}));
  // At the bottom nothing scrolls: the row above keeps its blanks.
  EXPECT_TRUE(device.fillCharacter(U'y', 1000, {80, 29}));
  EXPECT_EQ(console.text({80, 29}, 4), L"yyyy");
  EXPECT_EQ(console.text({0, 28}, 1), L" ");
  EXPECT_EQ(console.text({0, 0}, 1), L" ");
  // A fill's character takes one cell: one UTF-16 unit, one column.
  EXPECT_TRUE(device.fillCharacter(U'\U0001F3B3', 2, {0, 5}));
  EXPECT_EQ(console.text({0, 5}, 3), L"\uFFFD\uFFFD ");
  EXPECT_TRUE(device.fillCharacter(U'\u7530', 2, {0, 6}));
  EXPECT_EQ(console.text({0, 6}, 3), L"\uFFFD\uFFFD ");
  EXPECT_TRUE(device.fillCharacter(U'\u00E9', 2, {0, 7}));
  EXPECT_EQ(console.text({0, 7}, 3), L"\u00E9\u00E9 ");
  // Windows refuses a fill that starts below the buffer; Wine reports a fill of
  // nothing. Either way nothing changes.
  device.fillCharacter(U'z', 1, {0, 30});
  EXPECT_EQ(console.info().dwSize.Y, 30);
  EXPECT_EQ(console.text({0, 29}, 1), L" ");
  EXPECT_EQ(console.info().dwCursorPosition.X, 3);
  EXPECT_EQ(console.info().dwCursorPosition.Y, 7);
}

TEST(WindowsConsoleDevice, RefusesACursorOutsideTheBuffer) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  EXPECT_TRUE(device.setCursorPosition({83, 29}));
  EXPECT_FALSE(device.setCursorPosition({84, 0}));
  EXPECT_FALSE(device.setCursorPosition({0, 30}));
  EXPECT_FALSE(device.setCursorPosition({-1, 0}));
  EXPECT_EQ(console.info().dwCursorPosition.X, 83);
  EXPECT_EQ(console.info().dwCursorPosition.Y, 29);
}

TEST(WindowsConsoleDevice, SetsTheWindowTitle) {
  PrivateScreenBuffer console;
  WindowsConsoleDevice device(console.handle());
  wchar_t before[256] = {};
  GetConsoleTitleW(before, 256);
  EXPECT_TRUE(device.setTitle(U"Tenvale Bowling! \u00E9"));
  wchar_t title[256] = {};
  GetConsoleTitleW(title, 256);
  EXPECT_EQ(std::wstring(title), L"Tenvale Bowling! \u00E9");
  SetConsoleTitleW(before);
}

TEST(WindowsConsoleDevice, GivesTheConsoleItsColoursAndTitleBackAtTheEnd) {
  PrivateScreenBuffer console;
  const std::wstring before = consoleTitle();
  SetConsoleTitleW(L"the shell's");
  SetConsoleTextAttribute(console.handle(), 0x1F);
  {
    WindowsConsoleDevice device(console.handle());
    EXPECT_EQ(device.initialAttributes(), 0x1F);
    device.setTextAttribute(0x0E);
    device.setTitle(U"Tenvale Bowling!");
    device.writeText("cut \xC3");
  }
  EXPECT_EQ(console.info().wAttributes, 0x1F);
  EXPECT_EQ(consoleTitle(), L"the shell's");
  EXPECT_EQ(console.text({0, 0}, 5), L"cut \uFFFD");
  // Drawn in the user's buffer (no buffer of its own), a question left open
  // is ended, so the shell's prompt starts a line of its own.
  EXPECT_EQ(console.info().dwCursorPosition.X, 0);
  EXPECT_EQ(console.info().dwCursorPosition.Y, 1);
  SetConsoleTitleW(before.c_str());
}

struct HighlightCase {
  WORD own;          // the console's attributes when the game takes it
  bool noColour;     // NO_COLOR
  WORD highlight;    // what the highlight (bright yellow asked) is drawn in
  WORD afterTrophy;  // what light grey asked is drawn in
};

// The highlight is chosen for the console's own colours: bright yellow where
// it reads (black, blue), dark yellow on white; with NO_COLOR every text is in
// the console's own colours and the highlight bright (on black) or underlined.
// Light grey, the plain text after the trophy, is the console's own text colour.
// The console layer's push and pop give the highlight back as it was drawn.
TEST(WindowsConsoleDevice, TheHighlightIsChosenForTheConsolesOwnColours) {
  const HighlightCase cases[] = {
      {0x07, false, 0x0E, 0x07}, {0xF0, false, 0xF6, 0xF0},  {0x1F, false, 0x1E, 0x1F},
      {0x07, true, 0x0F, 0x07},  {0xF0, true, 0x80F0, 0xF0}, {0x1F, true, 0x801F, 0x1F},
  };
  for (const HighlightCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.own) + (test.noColour ? " NO_COLOR" : ""));
    PrivateScreenBuffer console;
    SetConsoleTextAttribute(console.handle(), test.own);
    installConsoleDevice(std::make_unique<WindowsConsoleDevice>(
        console.handle(), WindowsConsoleDevice::Screen::Given, test.noColour));
    pushTextColor(14);
    printFormatted("H");
    pushTextColor(14);
    popTextColor();
    printFormatted("h");
    popTextColor();
    setTextColor(7);
    printFormatted("t");
    consoleDevice().flush();
    const std::vector<WORD> shown = console.attributes({0, 0}, 3);
    installConsoleDevice(nullptr);
    EXPECT_EQ(shown[0], test.highlight);
    EXPECT_EQ(shown[1], test.highlight) << "after a nested highlight's pop";
    EXPECT_EQ(shown[2], test.afterTrophy);
  }
}

// The console echoes a typed line where the cursor is; the scripted keyboard
// hands its lines to the device as the console's keyboard would.
struct ConsoleShot {
  std::vector<ConsoleCell> cells;
  Coord cursor;
  friend bool operator==(const ConsoleShot&, const ConsoleShot&) = default;
};

class EchoingConsoleDevice : public WindowsConsoleDevice {
 public:
  EchoingConsoleDevice(HANDLE output, const PrivateScreenBuffer& console,
                       std::vector<ConsoleShot>& shots)
      : WindowsConsoleDevice(output), console_(console), shots_(shots) {}
  void echoInput(std::string_view typed) override { writeText(typed); }
  void flush() override {
    WindowsConsoleDevice::flush();
    const COORD cursor = console_.info().dwCursorPosition;
    shots_.push_back({console_.cells(), {cursor.X, cursor.Y}});
  }

 private:
  const PrivateScreenBuffer& console_;
  std::vector<ConsoleShot>& shots_;
};

ConsoleShot modelShot(const ScreenBuffer& screen) {
  ConsoleShot shot{{}, screen.cursor()};
  for (int row = 0; row < screen.size().row; ++row) {
    for (const Cell& cell : screen.row(row)) {
      shot.cells.push_back({static_cast<wchar_t>(cell.character), cell.attributes});
    }
  }
  return shot;
}

std::string rowsOf(const std::vector<ConsoleCell>& cells, int columns) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const wchar_t c = cells[i].character;
    text += c < 0x80 ? static_cast<char>(c) : '?';
    if ((i + 1) % static_cast<std::size_t>(columns) == 0) text += '\n';
  }
  return text;
}

// Whole games through the real console functions, with ASCII and Latin names,
// leave at every question the same cells and colours as the console model of
// the other tests, on a display as large as this console's. On one narrower
// than the board (wine.windows_tests_narrow) the board's rows stay whole in
// the buffer and only the window is cut.
TEST(WindowsConsoleDevice, WholeGamesShowWhatTheConsoleModelShows) {
  const std::vector<std::string> latinNames = {"Zo\xC3\xAB",   "Jos\xC3\xA9",   "\xC3\x85sa",
                                               "Bj\xC3\xB6rn", "\xC3\x89lodie", "Fran\xC3\xA7oise"};
  for (const int players : {1, 3, 6}) {
    SCOPED_TRACE(players);
    const std::vector<std::string> script =
        gameScript(players, 7u + players, players == 1 ? std::vector<std::string>{} : latinNames);
    PrivateScreenBuffer console;
    const COORD largest = GetLargestConsoleWindowSize(console.handle());
    const ScriptedGame model = playScriptedGame(script, kSize, {largest.X, largest.Y});

    std::vector<ConsoleShot> shots;
    installConsoleDevice(std::make_unique<EchoingConsoleDevice>(console.handle(), console, shots));
    {
      ScriptedKeyboard keyboard(script);
      StandardInputFrom input(keyboard);
      playWholeRun();
      installConsoleDevice(nullptr);
    }

    ASSERT_EQ(shots.size(), model.screens.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
      const ScreenBuffer& want = model.screens[i];
      ASSERT_EQ(shots[i], modelShot(want))
          << "screen " << i << ", want:\n"
          << rowsOf(modelShot(want).cells, want.size().column) << "got (cursor "
          << shots[i].cursor.column << "," << shots[i].cursor.row << "):\n"
          << rowsOf(shots[i].cells, want.size().column);
    }
    const CONSOLE_SCREEN_BUFFER_INFO info = console.info();
    EXPECT_EQ(info.dwSize.X, 84);
    EXPECT_EQ(info.dwSize.Y, 28 + 3 * players);
    EXPECT_EQ(info.srWindow.Right - info.srWindow.Left + 1, std::min<int>(84, largest.X));
  }
}

}  // namespace

namespace {

HANDLE activeScreenBuffer() {
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

WORD attributesOf(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console, &info);
  return info.wAttributes;
}

// Each interrupt, in a child process that stands where the game does: the
// colours and the title it set are put back and it ends as Windows ends a console program
// on Ctrl-C.
class ConsoleInterrupts : public testing::TestWithParam<InterruptCase> {};

TEST_P(ConsoleInterrupts, RestoreTheColoursAndTitleAndEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const HANDLE console = activeScreenBuffer();
  const WORD before = attributesOf(console);
  const std::wstring titleBefore = consoleTitle();
  SetConsoleTextAttribute(console, 0x1F);
  SetConsoleTitleW(L"the shell's");
  SetConsoleCtrlHandler(swallowInterrupt, TRUE);
  const InterruptCase interrupt = GetParam();
  EXPECT_EXIT(
      {
        auto device = std::make_unique<WindowsConsoleDevice>(console);
        installConsoleInterrupts({console, device->initialAttributes(), device->initialTitle()});
        device->setTextAttribute(0x0E);
        device->setTitle(U"Tenvale Bowling!");
        device->writeText("drawing in yellow");
        device->flush();
        raiseInterrupt(interrupt);
      },
      testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
  SetConsoleCtrlHandler(swallowInterrupt, FALSE);
  EXPECT_EQ(attributesOf(console), 0x1F);
  EXPECT_EQ(consoleTitle(), L"the shell's");
  SetConsoleTextAttribute(console, before);
  SetConsoleTitleW(titleBefore.c_str());
  CloseHandle(console);
}

INSTANTIATE_TEST_SUITE_P(Events, ConsoleInterrupts, kInterruptCases, interruptCaseName);

}  // namespace
