#pragma once

#include "scoring/frame_record.h"

// The shape of a frame, said once for the rules, the marks and the sheet's
// notation: what a strike and a spare are, and how many balls a frame takes.

// A first ball that takes the whole rack.
constexpr bool isStrike(int firstPins) {
  return firstPins == kPinCount;
}

// Two balls that take the rack between them, the first leaving some standing.
constexpr bool isSpare(int firstPins, int secondPins) {
  return !isStrike(firstPins) && firstPins + secondPins == kPinCount;
}

// The balls a frame takes, from the pins of its first two balls (0 for a
// second not yet bowled): in frames 1 to 9 one for a strike, else two; the
// tenth frame three after a strike or a spare, else two.
constexpr unsigned ballsInFrame(bool tenthFrame, int firstPins, int secondPins) {
  if (!tenthFrame) return isStrike(firstPins) ? 1 : 2;
  return isStrike(firstPins) || isSpare(firstPins, secondPins) ? 3 : 2;
}
