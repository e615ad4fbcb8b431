#pragma once

#include <optional>
#include <vector>

#include "scoring/frame_record.h"

// The total shown under each completed frame: the score from frame 1 up to
// that frame, or nothing for a frame still owed bonus balls, whose score is
// left out until they are thrown.
std::vector<std::optional<int>> runningTotals(const std::vector<FrameRecord>& frames);
