#pragma once

#include <string>

// A byte that continues a UTF-8 sequence and cannot start one.
constexpr bool isUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many continuation bytes follow `lead` in a well-formed sequence; 0 for a
// byte that leads none (ASCII, a continuation, an overlong lead, or one past
// U+10FFFF).
constexpr int utf8ContinuationsAfter(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

// One Unicode scalar value as UTF-8, appended to `out`.
void appendUtf8(std::string& out, char32_t character);
