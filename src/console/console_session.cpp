#include "console/console_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <iostream>
#include <memory>

#include "console/console_state.h"
#include "platform/no_console_device.h"
#include "platform/posix/keyboard_console.h"
#include "platform/posix/raw_keyboard_mode.h"
#include "platform/posix/terminal_device.h"
#include "platform/posix/terminal_device_console.h"
#include "platform/posix/terminal_keyboard.h"
#include "platform/posix/terminal_signals.h"
#include "platform/posix/terminal_traits.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;
// A terminal answers at once; one that answers nothing at all costs this once.
constexpr int kReplyWaitMilliseconds = 500;

// The console the keyboard types into: the terminal device's, or whatever
// device is installed, which draws no answers.
class SessionConsole : public KeyboardConsole {
 public:
  void showPending() override {
    std::cout.flush();
    consoleDevice().flush();
  }
  ScreenBuffer* answerScreen() override { return nullptr; }
  void backgroundReported(RgbColour) override {}
};

KeyboardConsole& plainConsole() {
  static auto* console = new SessionConsole;
  return *console;
}

TerminalDevice* terminalDevice = nullptr;
// Kept with the keyboard for as long as it may read.
TerminalDeviceConsole* terminalConsole = nullptr;

// Never destroyed: std::cin may still point at it while the program exits.
TerminalKeyboard* keyboard = nullptr;

// A standard descriptor that is closed gets /dev/null, so that no descriptor
// the program opens later takes its place and is read or written as if it
// were the user's.
void reserveStandardDescriptors() {
  for (const int fd : {kStandardInput, kStandardOutput, kStandardError}) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", fd == kStandardInput ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

std::unique_ptr<ConsoleDevice> deviceForStandardOutput() {
  const TerminalTraits traits = terminalTraitsOfEnvironment();
  // A dumb terminal (Emacs' shell, a CI log) moves no cursor: it gets what a pipe gets.
  if (::isatty(kStandardOutput) == 0 || traits.plain) {
    return std::make_unique<NoConsoleDevice>(kStandardOutput);
  }
  auto device = std::make_unique<TerminalDevice>(kStandardOutput, kStandardInput, traits);
  terminalDevice = device.get();
  // Before anything is drawn, so that no signal can leave the terminal half set.
  installTerminalSignals(kStandardOutput);
  return device;
}

}  // namespace

void startConsoleSession() {
  // Text is read in the user's encoding, through pipes too: names are measured
  // in it, and shown in it.
  std::setlocale(LC_CTYPE, "");
  // A closed reader must not kill the game; writes then just fail.
  std::signal(SIGPIPE, SIG_IGN);
  reserveStandardDescriptors();
  installConsoleDevice(deviceForStandardOutput());
  KeyboardConsole* console = &plainConsole();
  if (terminalDevice != nullptr) {
    terminalConsole = new TerminalDeviceConsole(*terminalDevice);
    console = terminalConsole;
  }
  const bool typedHere =
      terminalDevice != nullptr && isSameTerminal(kStandardInput, kStandardOutput);
  keyboard = new TerminalKeyboard(kStandardInput, *console, typedHere);
  std::cin.rdbuf(keyboard);
  if (keyboard->editing()) {
    // Only a terminal whose replies we read is asked anything.
    terminalDevice->askTerminalBackground();
    keyboard->awaitTerminalReplies(kReplyWaitMilliseconds);
  }
}

void endConsoleSession() {
  std::cout.flush();
  consoleDevice().flush();
  if (keyboard != nullptr) keyboard->release();
  terminalDevice = nullptr;
  // The device's last act is the restore; only then do signals get their
  // default effect back.
  installConsoleDevice(nullptr);
  removeTerminalSignals();
}
