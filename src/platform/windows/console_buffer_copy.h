#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/model/screen_buffer.h"

// A console screen buffer copied into the console model and written back:
// what is drawn while nobody waits to see it is drawn in the copy, and reaches
// the console in a few calls instead of thousands. Each adds the console calls
// it made to `calls`.

// The cells, cursor, attributes and window of `buffer`; none when it is no
// console buffer.
std::optional<ScreenBuffer> copyConsoleBuffer(HANDLE buffer, std::uint64_t& calls);
// Puts the copy's cells, cursor and attributes into `buffer`, which has the
// copy's size.
void writeBackConsoleBuffer(HANDLE buffer, const ScreenBuffer& copy, std::uint64_t& calls);
