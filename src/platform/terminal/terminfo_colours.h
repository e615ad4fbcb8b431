#pragma once

#include <optional>

// How many colours a terminal of type `term` shows, as the system's terminal
// database has it: 0 where it names none; nothing where the type is not in
// the database, or the system keeps none. posix/ and windows/ each define it.
std::optional<int> terminfoColourCount(const char* term);
