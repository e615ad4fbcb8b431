#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/ball.h"
#include "scoring/frame_record.h"

// A game's balls cut into its frames: one ball for a strike in frames 1 to 9,
// two otherwise, and the tenth frame's two or three. Balls past a complete
// game are left out; a frame the balls do not reach is empty.
std::array<std::vector<Ball>, kFrameCount> splitFrames(const std::vector<Ball>& balls);
// The same frames as views into `balls`, for reading many games without a copy.
std::array<std::span<const Ball>, kFrameCount> frameSpans(std::span<const Ball> balls);

// One frame as a paper score sheet writes it: "X" a strike, "7/" a spare
// ("-/" after a miss, "F/" after a foul), "72", "7-" or "F7" an open frame; in
// the tenth frame each rack's balls the same way, as in "X9/", "XXX" or "8/7".
std::string frameNotation(std::span<const Ball> frame);
// The same after what `notation` holds.
void appendFrameNotation(std::string& notation, std::span<const Ball> frame);
// Whether `written` is the frame's notation: from a table of every frame of up
// to three balls, made once by frameNotation, for reading many games.
bool isFrameNotation(std::span<const Ball> frame, std::string_view written);
