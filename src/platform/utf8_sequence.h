#pragma once

#include <string_view>

// Whether the echo of `typed` leaves a terminal that decodes UTF-8 waiting for
// the rest of a sequence: the tty echoes line ends and tabs as they are, and
// not every terminal ends a sequence there; other controls come back as ^X,
// which does.
bool leavesSequenceOpen(std::string_view typed);
