#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <iostream>
#include <memory>
#include <string>

#include "console/console_operations.h"
#include "console/console_state.h"
#include "platform/no_console_device.h"
#include "platform/write_all.h"

namespace {

// A pipe standing where standard output is redirected.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Pipe() {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int writeEnd() const { return fds_[1]; }
  // Everything written, once the writer is done.
  std::string drain() {
    ::close(fds_[1]);
    fds_[1] = -1;
    std::string text;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::read(fds_[0], buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(NoConsoleDevice, EveryConsoleFunctionFailsAndChangesNothing) {
  Pipe pipe;
  NoConsoleDevice device(pipe.writeEnd());
  ScreenBufferInfo info{{84, 30}, {3, 4}, 0x1F, {0, 0, 83, 29}, {84, 30}};
  const ScreenBufferInfo before = info;
  EXPECT_FALSE(device.readScreenBufferInfo(info));
  EXPECT_EQ(info, before);
  EXPECT_EQ(device.largestWindowSize(), (Coord{0, 0}));
  EXPECT_FALSE(device.setScreenBufferSize({84, 30}));
  EXPECT_FALSE(device.setWindowRect({0, 0, 83, 29}));
  EXPECT_FALSE(device.setTitle(U"Tenvale Bowling!"));
  EXPECT_FALSE(device.fillCharacter(U' ', 10, {0, 0}));
  EXPECT_FALSE(device.fillAttribute(0x07, 10, {0, 0}));
  EXPECT_FALSE(device.setCursorPosition({0, 0}));
  EXPECT_FALSE(device.setTextAttribute(0x0E));
  device.echoInput("typed\n");  // the terminal's echo is not ours to repeat
  device.writeText("text ");
  device.writeText("goes out");
  device.flush();
  EXPECT_EQ(pipe.drain(), "text goes out");
}

TEST(NoConsoleDevice, TheConsoleLayerStillWritesTheTextInOrder) {
  Pipe pipe;
  installConsoleDevice(std::make_unique<NoConsoleDevice>(pipe.writeEnd()));
  setTitleAndSize(84, 30, "Tenvale Bowling!");
  clearScreen();
  printFormatted(" Lane: %d ", 1);
  pushTextColor(kYellow);
  std::cout << "Ann";
  popTextColor();
  moveCursor(20, 5);
  clearRows(3);
  setTextColor(kLightGrey);
  std::cout << "\n";
  // No read ever succeeded: the layer holds zeros but for the colour it set.
  EXPECT_EQ(cursorPosition(), (Coord{0, 0}));
  EXPECT_EQ(consoleState().screenInfo, (ScreenBufferInfo{{}, {}, kLightGrey, {}, {}}));
  installConsoleDevice(nullptr);  // the device is destroyed: what is pending goes out
  EXPECT_EQ(pipe.drain(), " Lane: 1 Ann\n");
}

TEST(WriteAll, ANonBlockingOutputThatFillsUpIsWaitedForNotGivenUp) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  // Far more than a pipe holds, read only after a while, as a paused terminal.
  const std::string text(1 << 20, 'x');
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) received.append(buffer, got);
  });
  EXPECT_TRUE(writeAll(fds[1], text));
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_EQ(received.size(), text.size());
}

}  // namespace
