#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/model/screen_buffer.h"

// A whole screen as a reader can open and see it: a header with the size and
// the cursor, a legend of the colours, the text rows, then the colour rows, one
// symbol per cell. Rows are numbered; blanks and the first colour at a row's
// end are left off.
std::string goldenText(const ScreenBuffer& screen);

// Compares the screen with tests/data/<fileName>. On a difference the screen
// is written to <fileName>.actual in the working directory; with
// TENVALE_UPDATE_GOLDEN set, the data file itself is rewritten.
::testing::AssertionResult matchesGolden(const ScreenBuffer& screen, const std::string& fileName);
