#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// What one player types in a game: the name, then for each frame the lines
// typed at that player's turn (the balls, and any answers to be refused).
struct TypedPlayer {
  std::string name;
  std::vector<std::vector<std::string>> frames;
};

// Every player's frames, taken frame by frame in the order of turns: all of a
// player's entries for a frame, then the next player's. A player with no
// entries for a frame is left out of it.
template <typename Entry>
std::vector<Entry> inTurnOrder(const std::vector<std::vector<std::vector<Entry>>>& playersFrames) {
  std::size_t frames = 0;
  for (const auto& playerFrames : playersFrames) frames = std::max(frames, playerFrames.size());
  std::vector<Entry> order;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const auto& playerFrames : playersFrames) {
      if (frame >= playerFrames.size()) continue;
      order.insert(order.end(), playerFrames[frame].begin(), playerFrames[frame].end());
    }
  }
  return order;
}

// The lines typed for one game: the count of players, their names, then their
// frames' lines in the order of turns. No play-again answer: that is the
// caller's.
std::vector<std::string> linesInTurnOrder(const std::vector<TypedPlayer>& players);
