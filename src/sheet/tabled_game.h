#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "scoring/ball.h"

// A bowled game checked frame by frame by looking each frame up: every frame
// of up to three balls, with the two balls after it, is played once by the
// scoring rules and written once as its notation. A sheet's rows are checked
// this way, and played ball by ball only when this says no, to tell what is
// wrong.

// The game's total when `balls` are a whole game by the rules and `written`
// (f1 to f10) are its frames' notation; else none.
std::optional<int> tabledGameTotal(std::span<const Ball> balls,
                                   std::span<const std::string_view> written);
