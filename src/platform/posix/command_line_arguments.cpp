/*
 * Copies the arguments after the program name, argv[0], into strings, in order.
 */
#include "platform/command_line_arguments.h"

std::vector<std::string> commandLineArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int index = 1; index < argc; ++index) arguments.emplace_back(argv[index]);
  return arguments;
}
