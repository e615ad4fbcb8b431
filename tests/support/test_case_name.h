#pragma once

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
