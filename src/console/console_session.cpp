#include "console/console_session.h"

#include <csignal>
#include <iostream>
#include <memory>

#include "console/console_state.h"
#include "console/keyboard_input.h"
#include "platform/no_console_device.h"

namespace {

KeyboardInput& keyboard() {
  static auto* input = new KeyboardInput(0);
  return *input;
}

std::unique_ptr<ConsoleDevice> deviceForStandardOutput() {
  return std::make_unique<NoConsoleDevice>(1);
}

}  // namespace

void startConsoleSession() {
  // A closed reader must not kill the game; writes then just fail.
  std::signal(SIGPIPE, SIG_IGN);
  installConsoleDevice(deviceForStandardOutput());
  std::cin.rdbuf(&keyboard());
}

void endConsoleSession() {
  std::cout.flush();
  consoleDevice().flush();
  installConsoleDevice(nullptr);
}
