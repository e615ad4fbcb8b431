#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "scoring/ball_mark.h"
#include "scoring/frame_record.h"
#include "scoring/player.h"
#include "support/console_fixture.h"

// Readable failures: a frame shows as its four fields.
inline void PrintTo(const FrameRecord& frame, std::ostream* out) {
  *out << '{' << frame.ball1 << ',' << frame.ball2 << ',' << frame.extra << ',' << frame.score
       << '}';
}

// A player's place in a game: the frame its next ball belongs to.
struct Bowler {
  Player player;
  int frame = 1;
};

// Takes each ball with bowl, as the game would, moving to the next frame
// whenever bowl completes one.
inline void bowlBalls(Bowler& bowler, const std::vector<int>& balls) {
  for (const int pins : balls) {
    if (bowler.player.bowl(bowler.frame, pins)) ++bowler.frame;
  }
}

// The marks of every completed frame as the scoreboard asks for them: two boxes
// for frames 1 to 9, three for the tenth; frames separated by a blank.
inline std::string marksOf(const std::vector<FrameRecord>& frames) {
  std::string marks;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (i > 0) marks += ' ';
    const int boxes = i + 1 == static_cast<std::size_t>(kFrameCount) ? 3 : 2;
    for (int box = 0; box < boxes; ++box) marks += ballMark(frames[i], box);
  }
  return marks;
}

inline std::vector<FrameRecord> repeated(const FrameRecord& frame, int count) {
  return std::vector<FrameRecord>(static_cast<std::size_t>(count), frame);
}

template <typename T>
std::vector<T> concat(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline std::vector<int> repeatedBalls(int pins, int count) {
  return std::vector<int>(static_cast<std::size_t>(count), pins);
}
