#pragma once

#include <string>
#include <string_view>

// Appends the sequence that sets the terminal's title to `title` as the
// terminal may show it: cut to the console's 1023 characters, with the
// replacement for anything that is not a character of one or two cells to
// show in the locale's encoding.
void appendTitle(std::string& out, const std::u32string& title, bool utf8);

// xterm's stack of titles (also VTE's, kitty's, foot's, alacritty's, tmux's):
// the window's and the icon's titles saved, and given back.
inline constexpr std::string_view kPushTitles = "\x1b[22;0t";
inline constexpr std::string_view kPopTitles = "\x1b[23;0t";
