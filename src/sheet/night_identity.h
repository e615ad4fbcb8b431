#pragma once

#include <string>
#include <string_view>

// A new night's identity: a random UUID (version 4, 122 random bits), such as
// 3f2b8c1e-5d7a-4e09-b1c6-0a9d2e4f7b13, so that no two nights share one,
// whatever second, lane or machine they start on. The dashes keep a
// spreadsheet from ever taking it for a number.
std::string newNightIdentity();

// Whether `text` has the form `newNightIdentity` gives, in any letter case.
bool isNightIdentity(std::string_view text);
