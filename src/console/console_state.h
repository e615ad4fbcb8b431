#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/console_device.h"
#include "platform/console_types.h"

// The console layer's one process-wide state.
struct ConsoleState {
  // Stands where the console handle of standard output would: every console
  // function goes to it. Never null once the layer has started.
  std::unique_ptr<ConsoleDevice> outputHandle;
  // As last read; every operation reads it fresh before use.
  ScreenBufferInfo screenInfo;
  // Attributes saved by highlighting, last in first out.
  std::vector<std::uint16_t> attributeStack;
};

ConsoleState& consoleState();

// Puts a device in place of the console and starts from a fresh state; returns
// the device it replaced. std::cout is routed through the device.
std::unique_ptr<ConsoleDevice> installConsoleDevice(std::unique_ptr<ConsoleDevice> device);
ConsoleDevice& consoleDevice();
