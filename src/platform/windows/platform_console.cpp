#include "platform/platform_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "platform/exit_status.h"
#include "platform/interrupted_exit.h"
#include "platform/no_console_device.h"
#include "platform/output_loss.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_device_console.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_traits.h"
#include "platform/windows/console_colour_table.h"
#include "platform/windows/console_interrupts.h"
#include "platform/windows/console_settings.h"
#include "platform/windows/terminal_interrupts.h"
#include "platform/windows/virtual_terminal_mode.h"
#include "platform/windows/windows_console_device.h"
#include "platform/windows/windows_keyboard.h"
#include "platform/windows/windows_terminal_input.h"
#include "platform/windows/windows_terminal_output.h"

namespace {

constexpr int kStandardOutput = 1;
// A terminal answers at once; its replies are awaited this long from the
// query, so one that answers nothing at all costs a wait at the end only if
// the run ends sooner.
constexpr int kReplyWaitMilliseconds = 500;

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

// The terminal device, where the console draws virtual-terminal sequences,
// and the keyboard that types into it; never destroyed, as the keyboard above.
TerminalDevice* terminalDevice = nullptr;
TerminalKeyboard* terminalKeyboard = nullptr;
// The console's settings are the terminal device's to put back, to the end.
bool drawnAsTerminal = false;

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

constexpr const wchar_t* kClosingLine = L"Press any key to close this window.";

// No other program shares the console, and it shows a window of its own: it
// was made for this run (Explorer's double-click) and goes with it. Started
// from a shell, the shell shares it; on a terminal of Wine's, it has no window
// of its own to show.
bool consoleMadeForThisRun() {
  DWORD processes[2];
  const HWND window = GetConsoleWindow();
  return GetConsoleProcessList(processes, 2) == 1 && window != nullptr &&
         IsWindowVisible(window) != 0;
}

bool isModifierKey(WORD key) {
  return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL ||
         key == VK_LWIN || key == VK_RWIN;
}

std::unique_ptr<ConsoleDevice> terminalDeviceFor(HANDLE output) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  ConsoleSettings found;
  if (!ConsoleSettings::read(output, input, found) || !enableVirtualTerminal(output)) {
    return nullptr;
  }
  // Before anything is drawn, so that no interrupt can leave the console half set.
  installTerminalInterrupts(found);
  drawnAsTerminal = true;
  TerminalTraits traits;
  traits.noColour = terminalTraitsOfEnvironment().noColour;
  // The highlight is chosen for the console's own background, unless the
  // console answers the query with another.
  traits.background = consoleBackground(output);
  auto device =
      std::make_unique<TerminalDevice>(std::make_unique<WindowsTerminalOutput>(output), traits);
  terminalDevice = device.get();
  return device;
}

std::streambuf& terminalKeyboardFor(TerminalDevice& device) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  auto* console = new TerminalDeviceConsole(device);
  terminalKeyboard =
      new TerminalKeyboard(std::make_unique<WindowsTerminalInput>(input), *console, true);
  if (terminalKeyboard->editing()) {
    // Only a terminal whose replies we read is asked anything. The title
    // screen is drawn meanwhile; a light background recolours it in place.
    device.askTerminalBackground();
    terminalKeyboard->expectTerminalReplies();
  }
  return *terminalKeyboard;
}

// Nothing the user is to see gets through (a closed pipe, a full disk): the
// run ends at once, the console's input mode as found, with the reason. A
// standard output that was closed from the start is no loss: the game plays
// on unseen, as on POSIX, where it is /dev/null.
void endRunForLostOutput(int error) {
  if (error == EBADF) return;
  // What the screen showed as final is kept, seen or not.
  doWorkAndSayBeforeInterruptedExit();
  if (drawnAsTerminal) {
    restoreConsoleSettings();
  } else {
    keyboard().restoreConsoleMode();
  }
  const std::string message = outputLossMessage(error);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()),
            &written, nullptr);
  ExitProcess(kExitOutputFailed);
}

}  // namespace

std::unique_ptr<ConsoleDevice> openOutputDevice(bool linesOnly) {
  setOutputLossAction(endRunForLostOutput);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!isConsole(output)) {
    installOwedWorkInterrupts();
    return std::make_unique<NoConsoleDevice>(kStandardOutput);
  }
  if (!linesOnly) {
    if (auto device = terminalDeviceFor(output)) return device;
  }
  // Lines only: the user's own buffer, where they stay, and the console's own
  // line editing, which screen readers follow.
  auto device = std::make_unique<WindowsConsoleDevice>(
      output,
      linesOnly ? WindowsConsoleDevice::Screen::Given : WindowsConsoleDevice::Screen::OfItsOwn,
      terminalTraitsOfEnvironment().noColour);
  WindowsKeyboard& input = keyboard();
  // Before anything is drawn, so that no interrupt can leave the colours set.
  installConsoleInterrupts(
      {device->userScreen(), device->initialAttributes(), device->initialTitle(),
       input.fromConsole() ? GetStdHandle(STD_INPUT_HANDLE) : INVALID_HANDLE_VALUE,
       input.originalMode()});
  input.typeInto(linesOnly ? nullptr : device.get());
  return device;
}

bool keyboardShowsTyping() {
  return terminalKeyboard != nullptr || keyboard().fromConsole();
}

std::streambuf& openKeyboard(ConsoleDevice& output) {
  // Keys typed at the console the terminal device draws on; from a pipe or a
  // file the classic keyboard reads the bytes as they are.
  if (terminalDevice != nullptr && isConsole(GetStdHandle(STD_INPUT_HANDLE))) {
    return terminalKeyboardFor(*terminalDevice);
  }
  keyboard().showBefore(&output);
  return keyboard();
}

void releaseKeyboard() {
  if (terminalKeyboard != nullptr) {
    // No late reply may show as typed text once the settings are back.
    terminalKeyboard->awaitTerminalReplies(kReplyWaitMilliseconds);
    terminalKeyboard->release();
  } else {
    keyboard().showBefore(nullptr);
    keyboard().typeInto(nullptr);
    keyboard().restoreConsoleMode();
  }
  terminalDevice = nullptr;
}

void removeInterruptHandling() {
  removeTerminalInterrupts();
  removeConsoleInterrupts();
  removeOwedWorkInterrupts();
}

void awaitClosingKey() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!isConsole(input) || !isConsole(output) || !consoleMadeForThisRun()) return;
  // A key typed before the line shows was not typed to close the window.
  FlushConsoleInputBuffer(input);
  DWORD written = 0;
  WriteConsoleW(output, kClosingLine, static_cast<DWORD>(wcslen(kClosingLine)), &written, nullptr);
  INPUT_RECORD record;
  DWORD read = 0;
  while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
        !isModifierKey(record.Event.KeyEvent.wVirtualKeyCode)) {
      break;
    }
  }
}
