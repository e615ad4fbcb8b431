#include "typed_input.h"

#include <iostream>

#include "console/console_state.h"

TypedInput::int_type TypedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::cout.flush();
  consoleDevice().flush();
  if (rest_.empty()) return traits_type::eof();
  const std::size_t end = rest_.find('\n');
  const std::string_view line = rest_.substr(0, end == std::string_view::npos ? end : end + 1);
  rest_.remove_prefix(line.size());
  ++linesRead_;
  consoleDevice().echoInput(line);
  // The get area is only read from; the cast is what std::streambuf's interface asks.
  char* begin = const_cast<char*>(line.data());
  setg(begin, begin, begin + line.size());
  return traits_type::to_int_type(*gptr());
}

std::streamsize TypedInput::showmanyc() {
  return rest_.empty() ? -1 : static_cast<std::streamsize>(rest_.size());
}
