#pragma once

#include <string>

// Appends the sequence that sets the terminal's title to `title` as the
// terminal may show it: cut to the console's 1023 characters, with the
// replacement for anything that is not a character of one or two cells to
// show in the locale's encoding.
void appendTitle(std::string& out, const std::u32string& title, bool utf8);
