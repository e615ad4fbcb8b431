#include "console/keyboard_input.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/console_state.h"

KeyboardInput::int_type KeyboardInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::cout.flush();
  consoleDevice().flush();
  ssize_t count = 0;
  do {
    count = ::read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count <= 0) return traits_type::eof();
  consoleDevice().echoInput(std::string_view(buffer_.data(), static_cast<std::size_t>(count)));
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}
