#include "console/keyboard_input.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/console_state.h"
#include "platform/posix/terminal_signals.h"

KeyboardInput::int_type KeyboardInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::cout.flush();
  ssize_t count = 0;
  for (;;) {
    // Each round shows what is pending, so a resize or a return from a stop is
    // repainted at once, also while the question waits.
    consoleDevice().flush();
    if (!waitForInput(fd_)) continue;
    count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count >= 0 || errno != EINTR) break;
  }
  if (count <= 0) return traits_type::eof();
  consoleDevice().echoInput(std::string_view(buffer_.data(), static_cast<std::size_t>(count)));
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}
