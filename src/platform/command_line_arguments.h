#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, as UTF-8: on Windows from the wide
// command line, so that a path in any script arrives whole; elsewhere as given.
std::vector<std::string> commandLineArguments(int argc, char** argv);
