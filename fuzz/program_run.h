#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "game/game.h"
#include "platform/console_device.h"
#include "platform/model/screen_buffer_device.h"

// What one run of the whole program left behind, for the checks.
struct ProgramRun {
  std::unique_ptr<ConsoleDevice> device;  // given back once the run is over
  Game game;                              // as it stood when the run ended
  bool inputEnded = false;
  std::size_t linesRead = 0;
};

// Runs the program as its entry point does, on `input` typed at a terminal
// whose console `device` stands for: the keys are read and edited there as
// the program's keyboard does on a terminal. The console state and the standard streams are put
// back afterwards, so nothing of one run reaches the next.
ProgramRun runProgram(std::string_view input, std::unique_ptr<ScreenBufferDevice> device);
