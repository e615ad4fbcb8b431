/*
 * Sends terminal bytes to a console under a ConsoleOutputLock, counts them, and asks for a repaint
 * when the window's size differs from the last one seen. A refused write is reported as lost
 * output and adds to the calls but not to the bytes.
 */
#include "platform/windows/windows_terminal_output.h"

#include <cerrno>

#include "platform/output_loss.h"
#include "platform/windows/terminal_interrupts.h"

Coord consoleWindowSize(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  if (GetConsoleScreenBufferInfo(console, &info) == 0) return {0, 0};
  // The window's edges are inclusive, hence the 1: Left 0 and Right 79 make 80 columns.
  return {static_cast<std::int16_t>(info.srWindow.Right - info.srWindow.Left + 1),
          static_cast<std::int16_t>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

WindowsTerminalOutput::WindowsTerminalOutput(HANDLE console)
    : console_(console), shownSize_(consoleWindowSize(console)) {}

TerminalOutput::Sent WindowsTerminalOutput::send(std::string_view bytes) {
  const ConsoleOutputLock lock;
  ++writeCalls_;
  if (!writeToConsole(console_, bytes)) {
    reportOutputLoss(EIO);
    return Sent::Refused;
  }
  bytesSent_ += bytes.size();
  return Sent::Whole;
}

Coord WindowsTerminalOutput::windowSize() const {
  return consoleWindowSize(console_);
}

// The console tells a resize to the keyboard (WINDOW_BUFFER_SIZE_EVENT), which
// wakes the wait; the size itself says whether it changed.
bool WindowsTerminalOutput::takeRepaintRequest() {
  const Coord size = consoleWindowSize(console_);
  if (size == shownSize_) return false;
  // Remembered at once, so one change of size asks for one repaint.
  shownSize_ = size;
  return true;
}

void WindowsTerminalOutput::prepareRestore(std::string_view bytes) {
  prepareTerminalRestore(bytes);
}

void WindowsTerminalOutput::finish(std::string_view restore) {
  {
    const ConsoleOutputLock lock;
    if (!restore.empty() && writeToConsole(console_, restore)) bytesSent_ += restore.size();
    // Replaces the prepared restore with an empty one under the same lock as the write above.
    prepareTerminalRestore({});
  }
  restoreConsoleSettings();
}
