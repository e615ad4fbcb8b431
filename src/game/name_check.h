#pragma once

// What Game::validateName found of a name; its length is counted in columns.
enum class NameCheck { BadLength = 0, Duplicate = 1, Valid = 2 };

inline constexpr int kShortestName = 3;
inline constexpr int kLongestName = 16;
