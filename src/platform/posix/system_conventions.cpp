#include "platform/system_conventions.h"

#include <csignal>

// An interrupt ends the program by SIGINT itself, which shells show as 128 + 2.
static_assert(SIGINT == 2);

const SystemConventions& systemConventions() {
  static constexpr SystemConventions kPosix{
      .endOfInputKeys = "Ctrl-D",
      .interruptedStatus = "130",
      // Installed, man finds it by name; in a clone of the sources it is a file.
      .manual = "man 6 tenvale, or in a clone of the sources man -l doc/tenvale.6",
      .slashQuestionMarkAsksForHelp = false,
  };
  return kPosix;
}
