#include <iostream>

#include "console/console_session.h"
#include "console/prompts.h"
#include "game/application.h"

int main() {
  startConsoleSession();
  {
    Application application;
    application.initialize();
    application.run();
  }
  // When the input ran out, the shell's prompt still starts on its own line.
  if (inputEnded()) std::cout << '\n';
  endConsoleSession();
  return 0;
}
