#pragma once

#include <string_view>

#include "program_run.h"

// Compares what the program made of `input` with the reference reading of it:
// the game number, the registration, every accepted ball and every frame's
// score, and, when a game was finished, the results as the program last wrote
// them (`transcript`, the end of its output). On a difference it says what differs and aborts,
// which the fuzzer reports as a finding.
void checkOutcome(std::string_view input, const ProgramRun& run, std::string_view transcript);
