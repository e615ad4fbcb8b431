#pragma once

#include <string>

// Standard output that fails for good (a closed pipe, a full disk, a terminal
// gone) loses what the user was to see. The program says what then happens
// (its platform ends the run at once, as coreutils do); without a say, as for
// the tests' devices, the output just stops.
using OutputLossAction = void (*)(int error);

void setOutputLossAction(OutputLossAction action);
// `error`: the errno value the write failed with.
void reportOutputLoss(int error);

// The line for standard error: "tenvale: standard output: Broken pipe".
std::string outputLossMessage(int error);
