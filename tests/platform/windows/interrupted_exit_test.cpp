// The work the program owes before an interrupt ends it (the game whose
// results are shown, to the sheet): done by the handler of each interrupt, on
// the classic console's and the terminal device's, before the program ends as
// before; not done once it is no longer owed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "console_interrupt_cases.h"
#include "platform/interrupted_exit.h"
#include "platform/windows/console_interrupts.h"
#include "platform/windows/terminal_interrupts.h"

namespace {

std::string markerPath(const InterruptCase& interrupt, const char* handler) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + "tenvale-owed-" + handler + "-" + interrupt.name + ".txt";
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

// Nothing to put back: the console as it is now.
ConsoleAsFound consoleAsItIs() {
  ConsoleAsFound found;
  found.title = consoleTitle();
  return found;
}

void oweMarker(const std::string& path) {
  setWorkBeforeInterruptedExit([path] { std::ofstream(path, std::ios::binary) << "written"; });
}

class OwedWorkOnInterrupt : public testing::TestWithParam<InterruptCase> {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetConsoleCtrlHandler(swallowInterrupt, TRUE);
  }
  void TearDown() override { SetConsoleCtrlHandler(swallowInterrupt, FALSE); }
};

TEST_P(OwedWorkOnInterrupt, IsDoneByTheClassicConsolesHandlerBeforeTheEnd) {
  const InterruptCase interrupt = GetParam();
  const std::string path = markerPath(interrupt, "classic");
  std::remove(path.c_str());
  EXPECT_EXIT(
      {
        installConsoleInterrupts(consoleAsItIs());
        oweMarker(path);
        raiseInterrupt(interrupt);
      },
      testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
  EXPECT_EQ(contents(path), "written");
  std::remove(path.c_str());
}

TEST_P(OwedWorkOnInterrupt, IsDoneByTheTerminalDevicesHandlerBeforeTheEnd) {
  const InterruptCase interrupt = GetParam();
  const std::string path = markerPath(interrupt, "terminal");
  std::remove(path.c_str());
  EXPECT_EXIT(
      {
        oweMarker(path);
        handleTerminalInterrupt(interrupt.event);
        std::exit(0);
      },
      testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
  EXPECT_EQ(contents(path), "written");
  std::remove(path.c_str());
}

// Output to a pipe or a file: the system's own handler still ends the
// program, after the work.
TEST_P(OwedWorkOnInterrupt, IsDoneWithNoConsoleDrawnOnBeforeTheSystemsEnd) {
  const InterruptCase interrupt = GetParam();
  const std::string path = markerPath(interrupt, "no-console");
  std::remove(path.c_str());
  EXPECT_EXIT(
      {
        // Only the system's own handler after ours, as in the program.
        SetConsoleCtrlHandler(swallowInterrupt, FALSE);
        installOwedWorkInterrupts();
        oweMarker(path);
        if (interrupt.throughTheConsole) {
          GenerateConsoleCtrlEvent(interrupt.event, 0);
          Sleep(5000);
        } else if (!handleOwedWorkInterrupt(interrupt.event)) {
          ExitProcess(STATUS_CONTROL_C_EXIT);
        }
        std::exit(1);
      },
      [](int status) { return status != 1; }, "");
  EXPECT_EQ(contents(path), "written");
  std::remove(path.c_str());
}

TEST_P(OwedWorkOnInterrupt, IsNotDoneOnceDroppedOrDone) {
  const InterruptCase interrupt = GetParam();
  const std::string path = markerPath(interrupt, "dropped");
  std::remove(path.c_str());
  EXPECT_EXIT(
      {
        installConsoleInterrupts(consoleAsItIs());
        oweMarker(path);
        dropWorkBeforeInterruptedExit();
        raiseInterrupt(interrupt);
      },
      testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "");
  EXPECT_EQ(contents(path), "");
  int done = 0;
  setWorkBeforeInterruptedExit([&done] { ++done; });
  doWorkBeforeInterruptedExit();
  doWorkBeforeInterruptedExit();
  EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Events, OwedWorkOnInterrupt, kInterruptCases, interruptCaseName);

}  // namespace
