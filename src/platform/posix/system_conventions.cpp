#include "platform/system_conventions.h"

#include <csignal>

// An interrupt ends the program by SIGINT itself, which shells show as 128 + 2.
static_assert(SIGINT == 2);

const SystemConventions& systemConventions() {
  static constexpr SystemConventions kPosix{
      .endOfInputKeys = "Ctrl-D",
      .interruptedStatus = "130",
      .manual = "man 6 tenvale",
      .slashQuestionMarkAsksForHelp = false,
  };
  return kPosix;
}
