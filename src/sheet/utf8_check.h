#pragma once

#include <string_view>

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing past U+10FFFF, no sequence cut short.
bool isUtf8(std::string_view bytes);
