#pragma once

#include <clocale>
#include <string>

// Sets the character type locale for the length of a test.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    std::setlocale(LC_CTYPE, name);
  }
  ~ScopedLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::string previous_;
};

inline constexpr const char* kUtf8Locale = "C.UTF-8";
