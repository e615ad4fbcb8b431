/*
 * Checks that output which fails for good is reported through the action set with
 * setOutputLossAction, once per device and with the errno of the failure. Each test makes a real
 * descriptor fail, draws two screens on a device and compares the recorded errors after the device
 * is destroyed, so a report from its destructor would count too. The fixture clears the record,
 * ignores SIGPIPE and installs the action, then undoes the last two.
 */
#include "platform/output_loss.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "platform/no_console_device.h"
#include "platform/posix/posix_terminal_output.h"
#include "platform/posix/terminal_on_pty.h"
#include "platform/terminal/terminal_device.h"
#include "support/posix/pipe.h"

namespace {

// At namespace scope because noteLoss is handed over as a plain function and can carry no state of
// its own.
std::vector<int> reported;

void noteLoss(int error) {
  reported.push_back(error);
}

// Records the reports for the length of a test, with SIGPIPE ignored as the
// program has it.
class OutputLossTest : public testing::Test {
 protected:
  void SetUp() override {
    reported.clear();
    previousPipeAction_ = std::signal(SIGPIPE, SIG_IGN);
    setOutputLossAction(noteLoss);
  }
  void TearDown() override {
    setOutputLossAction(nullptr);
    std::signal(SIGPIPE, previousPipeAction_);
  }

 private:
  void (*previousPipeAction_)(int) = SIG_DFL;
};

// Writes a screen, then another, to a device whose output failed for good.
void drawTwice(ConsoleDevice& device) {
  // The second round meets the same failure again, which must not add a second report.
  for (int screen = 0; screen < 2; ++screen) {
    device.writeText("a screen the user never sees\n");
    device.flush();
  }
}

TEST_F(OutputLossTest, AFullDiskIsReportedOnceWithItsReason) {
  // On Linux every write to this device fails with ENOSPC, as on a full disk.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    NoConsoleDevice device(full);
    drawTwice(device);
  }
  ::close(full);
  EXPECT_EQ(reported, std::vector<int>{ENOSPC});
}

TEST_F(OutputLossTest, APipeWhoseReaderLeftIsReportedOnceAsABrokenPipe) {
  // The reading end is closed before the first write. With SIGPIPE ignored, that write returns
  // EPIPE instead of ending the test program.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  {
    NoConsoleDevice device(fds[1]);
    drawTwice(device);
  }
  ::close(fds[1]);
  EXPECT_EQ(reported, std::vector<int>{EPIPE});
}

TEST_F(OutputLossTest, ATerminalThatHungUpIsReportedOnceAsAnInputOutputError) {
  Pty pty({80, 24});
  {
    TerminalDevice device(std::make_unique<PosixTerminalOutput>(pty.terminal()));
    // Hung up after the device is built, so that it starts on a working terminal and loses it
    // before drawing.
    pty.hangUp();
    drawTwice(device);
  }
  EXPECT_EQ(reported, std::vector<int>{EIO});
}

TEST_F(OutputLossTest, WrittenOutputIsNoLoss) {
  Pipe output;
  {
    NoConsoleDevice device(output.writer());
    device.writeText("seen");
  }
  EXPECT_EQ(output.readAll(), "seen");
  EXPECT_TRUE(reported.empty());
}

TEST(OutputLossMessage, SaysWhatFailedAsCoreutilsDo) {
  EXPECT_EQ(outputLossMessage(ENOSPC), "tenvale: standard output: No space left on device\n");
  EXPECT_EQ(outputLossMessage(EPIPE), "tenvale: standard output: Broken pipe\n");
  EXPECT_EQ(outputLossMessage(EIO), "tenvale: standard output: Input/output error\n");
}

}  // namespace
