#pragma once

#include <string>
#include <string_view>

// `text` after or before enough blanks to take `width` columns, measured as
// `textWidth` measures them: in the locale's encoding, or in UTF-8 (`utf8`)
// for text that is UTF-8 whatever the locale, as the score sheet's. Text
// wider than `width` stays as it is.
std::string rightAligned(std::string_view text, int width);
std::string rightAligned(std::string_view text, int width, bool utf8);
std::string leftAligned(std::string_view text, int width);
std::string leftAligned(std::string_view text, int width, bool utf8);
