#include "console/console_session.h"

#include <iostream>

#include "console/console_state.h"
#include "platform/platform_console.h"

void startConsoleSession() {
  installConsoleDevice(openOutputDevice());
  std::cin.rdbuf(&openKeyboard(consoleDevice()));
}

void endConsoleSession() {
  consoleDevice().flush();
  releaseKeyboard();
  // The device's last act is the restore; only then do interrupts get their
  // default effect back.
  installConsoleDevice(nullptr);
  removeInterruptHandling();
}
