#include "console/console_state.h"

#include <iostream>
#include <streambuf>

#include "platform/no_console_device.h"

namespace {

// Routes std::cout into the device so that text and console calls land in
// program order. Unbuffered here: the device decides when bytes leave.
class DeviceOutputBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof()))
      return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    consoleDevice().writeText(std::string_view(&byte, 1));
    return character;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    consoleDevice().writeText(std::string_view(text, static_cast<std::size_t>(count)));
    return count;
  }
};

// Never destroyed: std::cout may still point at it while the program exits.
DeviceOutputBuffer& outputBuffer() {
  static auto* buffer = new DeviceOutputBuffer;
  return *buffer;
}

}  // namespace

ConsoleState& consoleState() {
  static ConsoleState state;
  return state;
}

std::unique_ptr<ConsoleDevice> installConsoleDevice(std::unique_ptr<ConsoleDevice> device) {
  ConsoleState& state = consoleState();
  std::unique_ptr<ConsoleDevice> previous = std::move(state.outputHandle);
  state.outputHandle = std::move(device);
  state.screenInfo = {};
  state.attributeStack.clear();
  std::cout.rdbuf(&outputBuffer());
  std::cout.clear();
  return previous;
}

ConsoleDevice& consoleDevice() {
  ConsoleState& state = consoleState();
  if (!state.outputHandle) state.outputHandle = std::make_unique<NoConsoleDevice>();
  return *state.outputHandle;
}
