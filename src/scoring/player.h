#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/ball.h"
#include "scoring/frame_record.h"

struct Player {
  FrameRecord current;          // the frame in progress, as accepts and bowl read it
  std::uint32_t ballIndex = 0;  // the next ball of that frame, 0 to 2
  std::string name;
  std::vector<FrameRecord> frames;  // completed frames in order, at most 10

  // Whether `pins` may be the next ball of frame `frameNumber` (1 to 10).
  bool accepts(std::int32_t frameNumber, int pins) const;
  // The pins standing for the next ball, and whether they are a fresh rack.
  int pinsStanding(std::int32_t frameNumber) const;
  bool meetsFreshRack(std::int32_t frameNumber) const;
  // Takes one accepted ball of frame `frameNumber`: credits the bonus owed to
  // earlier frames, records it and completes the frame; true when it did.
  bool bowl(std::int32_t frameNumber, Ball ball);
  bool bowl(std::int32_t frameNumber, int pins) { return bowl(frameNumber, Ball{pins, false}); }
  // The sum of the completed frames' scores.
  int total() const;

  friend bool operator==(const Player&, const Player&) = default;
};
