#include "platform/posix/raw_keyboard_mode.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/posix/terminal_signals.h"

bool enterRawKeyboardMode(int fd) {
  const int held = keyboardModesTerminal();
  if (held >= 0) return held == fd;
  termios original = {};
  if (::tcgetattr(fd, &original) != 0) return false;
  termios raw = original;
  // IEXTEN off too: Ctrl-V and Ctrl-O would otherwise still act.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Known to the handlers before it is set, so that no signal finds it set
  // and unknown.
  setKeyboardModes(fd, original, raw);
  if (::tcsetattr(fd, TCSANOW, &raw) != 0) {
    clearKeyboardModes();
    return false;
  }
  return true;
}

void leaveRawKeyboardMode() {
  putBackKeyboardModes();
}

bool isSameTerminal(int input, int output) {
  struct stat in = {};
  struct stat out = {};
  if (::isatty(input) == 0 || ::isatty(output) == 0 || ::fstat(input, &in) != 0 ||
      ::fstat(output, &out) != 0) {
    return false;
  }
  return S_ISCHR(in.st_mode) && S_ISCHR(out.st_mode) && in.st_rdev == out.st_rdev;
}
