#pragma once

#include <string_view>

// What Game::validateName found of a name; its length is counted in columns.
enum class NameCheck { BadLength = 0, Duplicate = 1, Valid = 2 };

inline constexpr int kShortestName = 3;
inline constexpr int kLongestName = 16;

// Whether a name's width in columns is one the registration takes: the board's
// name field holds every such name.
bool hasNameWidth(std::string_view name);
