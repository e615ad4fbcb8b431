#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "platform/windows/private_screen_buffer.h"
#include "platform/windows/windows_console_device.h"
#include "platform/windows/windows_keyboard.h"
#include "run/application.h"
#include "support/standard_input.h"

// Once the input has ended the game takes every ball left without anyone to
// see the boards: at a console they are drawn in a copy of the buffer, which
// reaches the console once, so the run ends in a few calls where it took one
// board of hundreds of calls a ball, and the console ends as it would have.

namespace {

struct EndedRun {
  std::vector<ConsoleCell> cells;
  COORD cursor{};
  std::uint64_t calls = 0;
};

// Six players registered from a pipe, whose end comes before the first ball.
EndedRun playSixPlayersToTheEnd(bool deviceToldOfTheEnd) {
  const std::string typed = "6\nAnn\nBob\nCat\nDan\nEve\nFay\n";
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  DWORD written = 0;
  WriteFile(writeEnd, typed.data(), static_cast<DWORD>(typed.size()), &written, nullptr);
  CloseHandle(writeEnd);

  PrivateScreenBuffer console;
  EndedRun run;
  {
    auto owned = std::make_unique<WindowsConsoleDevice>(console.handle());
    WindowsConsoleDevice& device = *owned;
    installConsoleDevice(std::move(owned));
    WindowsKeyboard keyboard(readEnd);
    keyboard.showBefore(&device);
    if (deviceToldOfTheEnd) keyboard.typeInto(&device);
    StandardInputFrom input(keyboard);
    playWholeRun();
    std::cout.flush();
    device.flush();
    run.calls = device.consoleCalls();
    keyboard.showBefore(nullptr);
    installConsoleDevice(nullptr);
  }
  CloseHandle(readEnd);
  run.cells = console.cells();
  run.cursor = console.info().dwCursorPosition;
  return run;
}

TEST(EndOfInput, TakesTheBallsLeftInAFewConsoleCallsAndEndsAsEveryBoardDrawn) {
  const EndedRun everyBoard = playSixPlayersToTheEnd(false);
  const EndedRun inACopy = playSixPlayersToTheEnd(true);
  std::cout << "six players, the input ended before the first ball: " << everyBoard.calls
            << " console calls with every board drawn, " << inACopy.calls << " drawn in a copy\n";
  RecordProperty("calls_every_board", std::to_string(everyBoard.calls));
  RecordProperty("calls_in_a_copy", std::to_string(inACopy.calls));
  EXPECT_GT(everyBoard.calls, 10000u);
  EXPECT_LT(inACopy.calls, 400u);
  EXPECT_TRUE(inACopy.cells == everyBoard.cells)
      << "the results screen, as every board drawn leaves it";
  EXPECT_EQ(inACopy.cursor.X, everyBoard.cursor.X);
  EXPECT_EQ(inACopy.cursor.Y, everyBoard.cursor.Y);
}

}  // namespace
