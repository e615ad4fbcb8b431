#include "platform/platform_console.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/exit_status.h"
#include "platform/interrupted_exit.h"
#include "platform/no_console_device.h"
#include "platform/output_loss.h"
#include "platform/posix/controlling_terminal_replies.h"
#include "platform/posix/posix_terminal_input.h"
#include "platform/posix/posix_terminal_output.h"
#include "platform/posix/raw_keyboard_mode.h"
#include "platform/posix/terminal_signals.h"
#include "platform/terminal/keyboard_console.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_traits.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;
// A terminal answers at once; its replies are awaited this long from the
// query, so one that answers nothing at all costs a wait at the end only if
// the run ends sooner.
constexpr int kReplyWaitMilliseconds = 500;
// Through tmux, the terminal outside answers a round trip after tmux itself.
constexpr int kPassthroughWaitMilliseconds = 100;

// The console the keyboard types into: the terminal device's, or the device
// for standard output that is no terminal, which draws no answers.
class SessionConsole : public KeyboardConsole {
 public:
  explicit SessionConsole(ConsoleDevice& output) : output_(&output) {}
  void showPending() override {
    if (output_ != nullptr) output_->flush();
  }
  // The device is about to go.
  void forget() { output_ = nullptr; }
  ScreenBuffer* answerScreen() override { return nullptr; }
  void backgroundReported(RgbColour) override {}

 private:
  ConsoleDevice* output_;
};

// Storage for an object that lasts until the process ends: never destroyed,
// as std::cin may still point at the keyboard while the program exits, and
// off the heap, so that nothing of it is left allocated then.
template <typename T>
class LastingObject {
 public:
  template <typename... Arguments>
  T& make(Arguments&&... arguments) {
    return *new (storage_) T(std::forward<Arguments>(arguments)...);
  }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

LastingObject<SessionConsole> plainConsoleStorage;
LastingObject<TerminalDeviceConsole> terminalConsoleStorage;
LastingObject<TerminalKeyboard> keyboardStorage;
LastingObject<ControllingTerminalReplies> ttyRepliesStorage;

SessionConsole* plainConsole = nullptr;
TerminalDevice* terminalDevice = nullptr;
// How long a reply passed through tmux is awaited; 0 outside tmux.
int passthroughWait = 0;
TerminalKeyboard* keyboard = nullptr;
ControllingTerminalReplies* ttyReplies = nullptr;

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

// Nothing the user is to see gets through: the run ends at once, the terminal
// as found, as coreutils end. No destructor runs, as each would write again.
void endRunForLostOutput(int error) {
  // What the screen showed as final is kept, seen or not.
  doWorkAndSayBeforeInterruptedExit();
  restoreTerminalNow();
  const std::string message = outputLossMessage(error);
  [[maybe_unused]] const ssize_t ignored = ::write(kStandardError, message.data(), message.size());
  ::_exit(kExitOutputFailed);
}

std::unique_ptr<ConsoleDevice> deviceForStandardOutput(bool linesOnly) {
  const TerminalTraits traits = terminalTraitsOfEnvironment();
  // A dumb terminal (Emacs' shell, a CI log) moves no cursor: it gets what a pipe gets.
  if (::isatty(kStandardOutput) == 0 || traits.plain || linesOnly) {
    // No terminal to put back, but a signal may still owe work first.
    installTerminalSignals(-1);
    return std::make_unique<NoConsoleDevice>(kStandardOutput);
  }
  auto device = std::make_unique<TerminalDevice>(
      std::make_unique<PosixTerminalOutput>(kStandardOutput), traits);
  terminalDevice = device.get();
  passthroughWait = traits.insideTmux ? kPassthroughWaitMilliseconds : 0;
  // Before anything is drawn, so that no signal can leave the terminal half set.
  installTerminalSignals(kStandardOutput);
  return device;
}

}  // namespace

std::unique_ptr<ConsoleDevice> openOutputDevice(bool linesOnly) {
  // Text is read in the user's encoding, through pipes too: names are measured
  // in it, and shown in it.
  std::setlocale(LC_CTYPE, "");
  // A closed reader must not kill the game unheard: its writes fail with
  // EPIPE, which ends the run with a word why.
  std::signal(SIGPIPE, SIG_IGN);
  setOutputLossAction(endRunForLostOutput);
  reserveStandardDescriptors();
  return deviceForStandardOutput(linesOnly);
}

// The terminal's own line editing echoes, or the line editor draws the answer.
bool keyboardShowsTyping() {
  if (keyboard != nullptr && keyboard->editing()) return true;
  termios settings{};
  return ::isatty(kStandardInput) != 0 && ::tcgetattr(kStandardInput, &settings) == 0 &&
         (settings.c_lflag & ECHO) != 0;
}

std::streambuf& openKeyboard(ConsoleDevice& output) {
  plainConsole = &plainConsoleStorage.make(output);
  KeyboardConsole* console = plainConsole;
  if (terminalDevice != nullptr) console = &terminalConsoleStorage.make(*terminalDevice);
  const bool typedHere =
      terminalDevice != nullptr && isSameTerminal(kStandardInput, kStandardOutput);
  if (terminalDevice != nullptr && !typedHere) {
    // Only standard output is the terminal: its replies come through /dev/tty.
    ttyReplies = &ttyRepliesStorage.make(*console);
    if (ttyReplies->open(kStandardOutput, kReplyWaitMilliseconds, passthroughWait)) {
      console = ttyReplies;
      terminalDevice->askTerminalBackground();
    }
  }
  // Output that is no terminal (a pipe) is watched while the keys are waited
  // for: the run ends as soon as its reader has gone.
  const int watchedOutput = terminalDevice != nullptr ? -1 : kStandardOutput;
  keyboard = &keyboardStorage.make(
      std::make_unique<PosixTerminalInput>(kStandardInput, watchedOutput), *console, typedHere);
  if (keyboard->editing()) {
    // Only a terminal whose replies we read is asked anything. The title
    // screen is drawn meanwhile; a light background recolours it in place.
    terminalDevice->askTerminalBackground();
    keyboard->expectTerminalReplies(passthroughWait);
  }
  return *keyboard;
}

void releaseKeyboard() {
  if (ttyReplies != nullptr) ttyReplies->finish();
  if (keyboard != nullptr) {
    keyboard->awaitTerminalReplies(kReplyWaitMilliseconds);
    keyboard->release();
  }
  if (plainConsole != nullptr) plainConsole->forget();
  terminalDevice = nullptr;
}

void removeInterruptHandling() {
  removeTerminalSignals();
}

// A terminal's window outlives the program.
void awaitClosingKey() {}
