#pragma once

#include <array>
#include <string>
#include <vector>

#include "scoring/ball.h"
#include "scoring/frame_record.h"

// A game's balls cut into its frames: one ball for a strike in frames 1 to 9,
// two otherwise, and the tenth frame's two or three. Balls past a complete
// game are left out; a frame the balls do not reach is empty.
std::array<std::vector<Ball>, kFrameCount> splitFrames(const std::vector<Ball>& balls);

// One frame as a paper score sheet writes it: "X" a strike, "7/" a spare
// ("-/" after a miss, "F/" after a foul), "72", "7-" or "F7" an open frame; in
// the tenth frame each rack's balls the same way, as in "X9/", "XXX" or "8/7".
std::string frameNotation(const std::vector<Ball>& frame);
