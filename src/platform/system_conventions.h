#pragma once

#include <string_view>

// What the help tells a user of the system the program runs on: the keys and
// the exit status are the ones this layer's keyboard and interrupt handling
// give there. src/platform/posix and src/platform/windows each define it.
struct SystemConventions {
  // The keys that end the input at the keyboard.
  std::string_view endOfInputKeys;
  // The exit status of a run ended by Ctrl-C, as the system's shells show it.
  std::string_view interruptedStatus;
  // Where the manual is.
  std::string_view manual;
  // Whether "/?" asks for the help, as the system's own commands take it.
  bool slashQuestionMarkAsksForHelp = false;
};

const SystemConventions& systemConventions();
