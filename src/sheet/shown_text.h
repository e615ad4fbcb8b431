#pragma once

#include <string>
#include <string_view>

// Text from a file or the command line as it may reach a terminal: UTF-8 that
// shows as it is, and every byte of a control, of an ill-formed sequence or
// of a character that cannot be shown written as \xHH, so that none of them
// acts on the terminal. For the names of files in the messages.
std::string escapedText(std::string_view text);

// The text as well-formed UTF-8: each byte of an ill-formed sequence becomes
// U+FFFD, everything else stays as it is.
std::string wellFormedText(std::string_view text);

// A file's name in a message: escaped, in single quotes.
std::string quotedFileName(std::string_view path);

// The same text for a column of the standings: what cannot be shown is the
// replacement character, one column wide.
std::string replacedText(std::string_view text);
// How many columns `replacedText` of the text takes.
int shownWidth(std::string_view text);
