#include "platform/platform_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/no_console_device.h"
#include "platform/output_loss.h"
#include "platform/windows/console_interrupts.h"
#include "platform/windows/windows_console_device.h"
#include "platform/windows/windows_keyboard.h"

namespace {

constexpr int kStandardOutput = 1;
constexpr UINT kExitOutputLost = 1;

// The C runtime's text mode would write each "\n" of the help, the version and
// the messages as "\r\n"; they are the same bytes as on any other system. Set
// before main, which may print them before any session starts.
const bool kStandardStreamsBinary = [] {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return true;
}();

// Never destroyed before the process ends: std::cin points at it.
WindowsKeyboard& keyboard() {
  static auto* input = new WindowsKeyboard(GetStdHandle(STD_INPUT_HANDLE));
  return *input;
}

// Nothing the user is to see gets through (a closed pipe, a full disk): the
// run ends at once, the console's input mode as found, with the reason. A
// standard output that was closed from the start is no loss: the game plays
// on unseen, as on POSIX, where it is /dev/null.
void endRunForLostOutput(int error) {
  if (error == EBADF) return;
  keyboard().restoreConsoleMode();
  const std::string message = outputLossMessage(error);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()),
            &written, nullptr);
  ExitProcess(kExitOutputLost);
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

std::unique_ptr<ConsoleDevice> openOutputDevice() {
  setOutputLossAction(endRunForLostOutput);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!isConsole(output)) return std::make_unique<NoConsoleDevice>(kStandardOutput);
  auto device = std::make_unique<WindowsConsoleDevice>(output);
  const WindowsKeyboard& input = keyboard();
  // Before anything is drawn, so that no interrupt can leave the colours set.
  installConsoleInterrupts(
      {output, device->initialAttributes(), device->initialTitle(),
       input.fromConsole() ? GetStdHandle(STD_INPUT_HANDLE) : INVALID_HANDLE_VALUE,
       input.originalMode()});
  return device;
}

std::streambuf& openKeyboard(ConsoleDevice& output) {
  keyboard().showBefore(&output);
  return keyboard();
}

void releaseKeyboard() {
  keyboard().restoreConsoleMode();
  keyboard().showBefore(nullptr);
}

void removeInterruptHandling() {
  removeConsoleInterrupts();
}
