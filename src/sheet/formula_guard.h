#pragma once

#include <string>
#include <string_view>

// A spreadsheet takes a cell that begins with "=", "+", "-", "@", a tab or a
// carriage return as a formula: a bowler called =HYPERLINK(...) would become
// a link. Such a typed text is written with a leading "'", which shows it as
// text. So that the sheet can be read back to the very name, a name of
// leading "'"s before such a character gets one "'" more.
std::string guardedText(std::string_view typed);
// The typed text again from what `guardedText` wrote.
std::string unguardedText(std::string_view written);
// The same, as a view into `written`.
std::string_view unguardedView(std::string_view written);
