#pragma once

#include <string>

// A byte that continues a UTF-8 sequence and cannot start one.
constexpr bool isUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// One Unicode scalar value as UTF-8, appended to `out`.
void appendUtf8(std::string& out, char32_t character);
