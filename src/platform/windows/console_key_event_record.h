#pragma once

#include <windows.h>

#include "platform/windows/console_key_event.h"

// The console's key event record as the key tables read it.
ConsoleKeyEvent consoleKeyEventOf(const KEY_EVENT_RECORD& record);
