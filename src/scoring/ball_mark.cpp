/*
 * Turns one ball of a frame record into the mark shown for it.
 */
#include "scoring/ball_mark.h"

#include <cstddef>

#include "console/format_into.h"
#include "scoring/frame_shape.h"

std::string ballMark(const FrameRecord& frame, int box) {
  int pins = 0;
  switch (box) {
    case 0:
      pins = frame.ball1;
      break;
    case 1:
      pins = frame.ball2;
      break;
    case 2:
      pins = frame.extra;
      break;
    default:
      return "";
  }
  // Must come before the pin count: a foul is stored as 0 pins and would otherwise show as a miss.
  if (frame.fouls[static_cast<std::size_t>(box)]) return "F";
  if (pins == 0) return "-";
  if (pins == kPinCount) return "X";
  if (box == 1 && isSpare(frame.ball1, frame.ball2)) return "/";
  char digit[4];
  formatInto(digit, "%d", pins);
  return digit;
}
