/*
 * Plays one run on typed input and an in-memory screen, then returns the device with the outcome;
 * the keyboard takes the screen before the console is given the device.
 */
#include "program_run.h"

#include "console/console_state.h"
#include "run/application.h"
#include "support/standard_input.h"
#include "typed_input.h"

ProgramRun runProgram(std::string_view input, std::unique_ptr<ScreenBufferDevice> device) {
  ProgramRun run;
  TypedInput keyboard(input, device->screen());
  StandardInputFrom standardInput(keyboard);
  installConsoleDevice(std::move(device));
  const RunOutcome outcome = playWholeRun();
  run.game = outcome.game;
  run.inputEnded = outcome.inputEnded;
  consoleDevice().flush();
  run.linesRead = keyboard.linesRead();
  run.device = installConsoleDevice(nullptr);
  return run;
}
