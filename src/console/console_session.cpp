#include "console/console_session.h"

#include <iostream>

#include "console/console_state.h"
#include "console/prompts.h"
#include "platform/platform_console.h"
#include "platform/text/input_text_decoder.h"

void startConsoleSession(bool linesOnly) {
  installConsoleDevice(openOutputDevice(linesOnly));
  std::cin.rdbuf(&decodedInput(openKeyboard(consoleDevice())));
  setAnswersShownAsTyped(keyboardShowsTyping());
}

void endConsoleSession() {
  consoleDevice().flush();
  releaseKeyboard();
  // The device's last act is the restore; only then do interrupts get their
  // default effect back.
  installConsoleDevice(nullptr);
  removeInterruptHandling();
  awaitClosingKey();
}
