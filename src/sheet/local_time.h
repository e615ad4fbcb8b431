#pragma once

#include <chrono>
#include <ctime>
#include <string>

// A moment as ISO 8601 local time with its offset from UTC, to the second:
// 2026-12-24T20:15:03+01:00. The offset is reckoned from the local and the UTC
// calendar times alike, so that it holds hours and minutes on every C runtime.
std::string localTimeText(std::chrono::system_clock::time_point moment);

// The same from the two calendar readings of one moment.
std::string localTimeText(const std::tm& local, const std::tm& utc);
