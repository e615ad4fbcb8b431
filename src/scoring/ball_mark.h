#pragma once

#include <string>

#include "scoring/frame_record.h"

// The mark shown for one ball of a completed frame: box 0 is ball1, 1 is ball2,
// 2 is extra. "F" for a foul, "-" for 0, "X" for 10, "/" for a second ball that
// makes ten, else the digit; "" for any other box.
std::string ballMark(const FrameRecord& frame, int box);
