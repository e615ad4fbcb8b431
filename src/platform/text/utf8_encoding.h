#pragma once

#include <string>

// One Unicode scalar value as UTF-8, appended to `out`.
void appendUtf8(std::string& out, char32_t character);
