#include "platform/system_conventions.h"

#include <windows.h>

// The status the interrupt handler exits with, in the hexadecimal that
// Windows' documentation and Windows Terminal show.
static_assert(STATUS_CONTROL_C_EXIT == 0xC000013A);

const SystemConventions& systemConventions() {
  static constexpr SystemConventions kWindows{
      .endOfInputKeys = "Ctrl-Z then Enter",
      .interruptedStatus = "0xC000013A",
      .manual = "tenvale.html, beside tenvale.exe",
      .slashQuestionMarkAsksForHelp = true,
  };
  return kWindows;
}
