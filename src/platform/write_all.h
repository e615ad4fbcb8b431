#pragma once

#include <string_view>

// Writes all of `data` to `fd` in as few write calls as the kernel allows,
// retrying partial writes and interruptions, and waiting while a non-blocking
// descriptor is full. False when the output refuses for good; errno says why.
bool writeAll(int fd, std::string_view data);
