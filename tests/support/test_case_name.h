#pragma once

#include <array>
#include <cctype>
#include <string>

// A gtest parameter name from a case's description: "a wrapped echo" becomes
// "AWrappedEcho".
inline std::string testCaseName(const char* description) {
  std::string name;
  bool capital = true;
  for (const char* c = description; *c != '\0'; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    capital = false;
  }
  return name;
}

// A gtest parameter name for a number of players: 1 becomes "OnePlayer", 3
// "ThreePlayers".
inline std::string playerCountName(int players) {
  static constexpr std::array<const char*, 7> kNumbers = {"No",   "One",  "Two", "Three",
                                                          "Four", "Five", "Six"};
  const std::string number = players >= 0 && players < static_cast<int>(kNumbers.size())
                                 ? kNumbers[static_cast<std::size_t>(players)]
                                 : std::to_string(players);
  return number + (players == 1 ? "Player" : "Players");
}

// A gtest parameter name for a terminal's size: 80 x 24 becomes "Terminal80x24".
inline std::string terminalSizeName(int columns, int rows) {
  return "Terminal" + std::to_string(columns) + "x" + std::to_string(rows);
}
