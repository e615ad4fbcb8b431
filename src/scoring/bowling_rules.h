#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "scoring/ball.h"
#include "scoring/frame_record.h"

// The rules of one ball, as plain functions of the records.

// Whether `pins` may be the ball at `ballIndex` of the frame in progress.
bool isAcceptableBall(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame,
                      int pins);
// The pins standing for the ball at `ballIndex` of the frame in progress.
int pinsStanding(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame);
// Whether that ball meets a full rack set afresh: a frame's first ball, or a
// tenth-frame ball after a strike or a spare. Any other ball is the second at
// its rack, and may make a spare.
bool meetsFreshRack(const FrameRecord& current, std::uint32_t ballIndex, bool tenthFrame);
// Adds the ball to every completed frame still owed a bonus ball.
void creditBonus(std::span<FrameRecord> frames, int pins);
// Records the ball in the frame in progress. A foul counts as a ball of 0: a
// first ball's foul leaves the rack full for the second, as a miss would.
void recordBall(FrameRecord& current, std::uint32_t ballIndex, Ball ball);
// Whether the frame is complete once `ballsTaken` balls are recorded; a tenth
// frame of two balls is settled to its final form here.
bool completeFrame(FrameRecord& current, std::uint32_t ballsTaken, bool tenthFrame);

// A whole game's balls played by these rules one after another, as a bowler's
// turns take them, on fixed arrays: a sheet's rows are checked this way.
enum class PlayFault { None, AfterTheEnd, TooManyPins, TooFewBalls };
struct PlayedGame {
  std::array<FrameRecord, kFrameCount> frames{};
  // Where each completed frame's balls begin, and one past the last's end.
  std::array<std::size_t, kFrameCount + 1> frameStarts{};
  std::size_t frameCount = 0;
  PlayFault fault = PlayFault::None;
  std::size_t faultBall = 0;  // the index of the ball at fault
  int total() const;
};
PlayedGame playGame(std::span<const Ball> balls);
