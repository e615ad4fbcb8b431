#include "console/console_session.h"

#include <unistd.h>

#include <clocale>
#include <csignal>
#include <iostream>
#include <memory>

#include "console/console_state.h"
#include "console/keyboard_input.h"
#include "platform/no_console_device.h"
#include "platform/posix/terminal_device.h"
#include "platform/posix/terminal_signals.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

KeyboardInput& keyboard() {
  static auto* input = new KeyboardInput(kStandardInput);
  return *input;
}

std::unique_ptr<ConsoleDevice> deviceForStandardOutput() {
  if (::isatty(kStandardOutput) == 0) return std::make_unique<NoConsoleDevice>(kStandardOutput);
  auto device = std::make_unique<TerminalDevice>(kStandardOutput, kStandardInput);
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
  installConsoleDevice(deviceForStandardOutput());
  std::cin.rdbuf(&keyboard());
}

void endConsoleSession() {
  std::cout.flush();
  consoleDevice().flush();
  // The device's last act is the restore; only then do signals get their
  // default effect back.
  installConsoleDevice(nullptr);
  removeTerminalSignals();
}
