#pragma once

#include <windows.h>

// Sets the console `output` to draw virtual-terminal sequences, and makes
// sure it does: a console may take the mode and still show the sequences as
// text (Wine's does). True with the mode set; false with the console as it
// was, its mode, cells and cursor, and the classic console functions to draw with.
bool enableVirtualTerminal(HANDLE output);
