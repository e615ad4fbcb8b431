#pragma once

#include <string>
#include <string_view>

// The system's wide text and the program's UTF-8, for paths and arguments.
// False for text that is not well-formed UTF-8.
bool wideFromUtf8(std::string_view text, std::wstring& wide);
// A lone surrogate becomes U+FFFD.
std::string utf8FromWide(std::wstring_view wide);
