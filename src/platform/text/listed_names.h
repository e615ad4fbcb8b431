#pragma once

#include <string>
#include <vector>

// Names as a sentence lists them, one word a name so that a name is never
// split when the words are wrapped: {"Ann"}, {"Ann", "and", "Bob"},
// {"Ann,", "Bob", "and", "Cy"}.
std::vector<std::string> listedWords(const std::vector<std::string>& names);

// The same words on one line: "Ann, Bob and Cy".
std::string listedNames(const std::vector<std::string>& names);
