#pragma once

#include <string_view>

// Whether the echo of `typed` may leave a terminal that decodes UTF-8 waiting
// for the rest of a sequence. Any byte below 0x80 after an unfinished sequence
// counts: the tty echoes each key as it comes, and some terminals (libvterm)
// keep a sequence open across controls and across ASCII that arrives in a
// later read.
bool leavesSequenceOpen(std::string_view typed);
