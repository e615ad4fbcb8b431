#pragma once

#include <clocale>
#include <string>

#include "platform/text/text_encoding.h"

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

// Whether text is read a byte a character in the locale in force: in the C
// locale, except on Windows, where the console device takes the game's text
// as UTF-8 whatever the locale.
inline bool textReadByTheByte() {
  return !localeIsUtf8();
}
