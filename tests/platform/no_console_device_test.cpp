/*
 * Checks the device used where there is no console to control: the console functions report
 * failure and leave their arguments alone, while text still goes out in order. What happens to
 * that text depends on the descriptor: at a terminal, control characters other than newline come
 * out as '?', through a pipe the bytes pass unchanged. One table of texts serves both checks, with
 * a pseudo-terminal in raw mode showing what a terminal receives. Output can stay pending in the
 * device, so a test flushes or destroys it before reading. The last test covers writeAll on a
 * non-blocking descriptor.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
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
#include "support/posix/pipe.h"
#include "support/scoped_locale.h"

namespace {

TEST(NoConsoleDevice, EveryConsoleFunctionFailsAndChangesNothing) {
  Pipe pipe;
  NoConsoleDevice device(pipe.writer());
  // Filled with values other than zero, so that a failed read that cleared or changed the
  // structure would be noticed.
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
  // The device is still alive when the pipe is read, so the pending text has to be pushed out
  // here.
  device.flush();
  EXPECT_EQ(pipe.readAll(), "text goes out");
}

TEST(NoConsoleDevice, TheConsoleLayerStillWritesTheTextInOrder) {
  Pipe pipe;
  installConsoleDevice(std::make_unique<NoConsoleDevice>(pipe.writer()));
  // Title, clearing, colours and cursor moves must add no byte to the pipe; the formatted text and
  // what goes through std::cout must arrive in the order of the calls.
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
  EXPECT_EQ(pipe.readAll(), " Lane: 1 Ann\n");
}

// A terminal that moves no cursor, its line discipline passing bytes through
// as they come, so that what reaches the screen is exactly what was written.
class RawTerminal {
 public:
  RawTerminal() {
    // On failure both descriptors stay -1, which the destructor skips; a constructor has no result
    // to return, so the failure is recorded in the test instead.
    if (::openpty(&screen_, &terminal_, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    // Without raw mode the terminal side would turn "\n" into "\r\n", and the comparison with the
    // written bytes would fail.
    termios settings{};
    ::tcgetattr(terminal_, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(terminal_, TCSANOW, &settings);
    ::fcntl(screen_, F_SETFL, O_NONBLOCK);
  }
  ~RawTerminal() {
    if (screen_ >= 0) ::close(screen_);
    if (terminal_ >= 0) ::close(terminal_);
  }
  // Two copies would close the same descriptors twice.
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
  int terminal() const { return terminal_; }
  // Reads what has arrived so far. The screen side is non-blocking, so read returns -1 once
  // nothing is left and the loop ends instead of waiting; what was read is gone for a second call.
  std::string shown() const {
    std::string bytes;
    char chunk[256];
    ssize_t got = 0;
    while ((got = ::read(screen_, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
    return bytes;
  }

 private:
  int screen_ = -1;
  int terminal_ = -1;
};

struct ShownCase {
  const char* what;
  std::string written;
  std::string utf8;  // what a UTF-8 terminal is shown
  std::string c;     // what a terminal is shown in the C locale
};

// ESC and BEL give one '?' each, and the printable rest of a sequence stays as harmless text. The
// two bytes 0xC2 0x9B are one control in UTF-8, so one '?', but two in the C locale. The joined
// family has 4 + 3 + 4 = 11 bytes: in UTF-8 only the joiner is replaced, in C all 11 bytes are.
const ShownCase kShownCases[] = {
    {"the game's own text", " Lane: 1\n Ann\n", " Lane: 1\n Ann\n", " Lane: 1\n Ann\n"},
    {"a window title",
     "\x1b]2;PWNED\x07"
     "Ann",
     "?]2;PWNED?Ann", "?]2;PWNED?Ann"},
    {"reverse video and red", "\x1b[?5h\x1b[41mBob", "?[?5h?[41mBob", "?[?5h?[41mBob"},
    {"controls that move the cursor", "a\rb\tc\bd\x7f", "a?b?c?d?", "a?b?c?d?"},
    {"raw C1 controls",
     "\x9b"
     "31m\x9d"
     "0;x",
     "?31m?0;x", "?31m?0;x"},
    {"C1 controls in UTF-8",
     "\xc2\x9b"
     "2J",
     "?2J", "??2J"},
    {"letters of the locale", "Jos\xc3\xa9 \xe7\x94\xb0", "Jos\xc3\xa9 \xe7\x94\xb0", "Jos?? ???"},
    {"a joined emoji family", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",
     "\xf0\x9f\x91\xa8?\xf0\x9f\x91\xa9", "???????????"},
    {"ill-formed UTF-8", "\xe2\x82z\xff", "??z?", "??z?"},
};

TEST(NoConsoleDevice, AtATerminalNoByteActsAsAControl) {
  for (const ShownCase& test : kShownCases) {
    SCOPED_TRACE(test.what);
    for (const bool utf8 : {true, false}) {
      ScopedLocale locale(utf8 ? kUtf8Locale : "C");
      if (!utf8 && !textReadByTheByte()) continue;
      RawTerminal terminal;
      {
        // Destroyed at the end of this block, which sends out pending text before the terminal is
        // read.
        NoConsoleDevice device(terminal.terminal());
        device.writeText(test.written);
      }
      EXPECT_EQ(terminal.shown(), utf8 ? test.utf8 : test.c) << (utf8 ? "UTF-8" : "C");
    }
  }
}

// The same texts as at the terminal, escape sequences and ill-formed bytes included, must reach a
// pipe's reader byte for byte.
TEST(NoConsoleDevice, ThroughAPipeTheBytesGoOutAsTheyAre) {
  ScopedLocale locale(kUtf8Locale);
  for (const ShownCase& test : kShownCases) {
    SCOPED_TRACE(test.what);
    Pipe pipe;
    {
      NoConsoleDevice device(pipe.writer());
      device.writeText(test.written);
    }
    EXPECT_EQ(pipe.readAll(), test.written);
  }
}

TEST(WriteAll, ANonBlockingOutputThatFillsUpIsWaitedForNotGivenUp) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  // Far more than a pipe holds, read only after a while, as a paused terminal.
  const std::string text(1 << 20, 'x');
  std::string received;
  // The reader needs a thread of its own: writeAll waits while the pipe is full, and nobody else
  // would empty it. The delay gives the pipe time to fill, so that the wait really happens.
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) received.append(buffer, got);
  });
  EXPECT_TRUE(writeAll(fds[1], text));
  ::close(fds[1]);
  // The writing end is closed before this, because read returns 0 only when no writer is left; in
  // the other order join would wait for ever. After join, received belongs to this thread alone.
  reader.join();
  ::close(fds[0]);
  EXPECT_EQ(received.size(), text.size());
}

}  // namespace
