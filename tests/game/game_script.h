#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scoring/frame_record.h"
#include "support/game_lines.h"

// What the players of a game type: the count, the names, then for each frame
// each player's balls of that frame on one line, in the order of turns.
struct ScriptedPlayer {
  std::string name;
  std::vector<int> balls;  // a whole game of ten frames
};

// The balls of a whole game grouped by frame: one ball for a strike in frames
// 1 to 9, else two; two or three in the tenth.
inline std::vector<std::vector<int>> framesOf(const std::vector<int>& balls) {
  std::vector<std::vector<int>> frames;
  std::size_t next = 0;
  for (int frame = 1; frame <= kFrameCount && next < balls.size(); ++frame) {
    std::vector<int> taken{balls[next++]};
    const bool strike = taken[0] == kPinCount;
    if (frame < kFrameCount && strike) {
      frames.push_back(taken);
      continue;
    }
    if (next < balls.size()) taken.push_back(balls[next++]);
    const bool bonus = strike || (taken.size() == 2 && taken[0] + taken[1] == kPinCount);
    if (frame == kFrameCount && bonus && next < balls.size()) taken.push_back(balls[next++]);
    frames.push_back(taken);
  }
  return frames;
}

// `refusals` goes in front of every frame's line: answers that must be refused.
inline std::vector<std::string> gameScript(const std::vector<ScriptedPlayer>& players,
                                           const std::string& refusals = "") {
  std::vector<TypedPlayer> typed;
  for (const ScriptedPlayer& player : players) {
    TypedPlayer& typedPlayer = typed.emplace_back(TypedPlayer{player.name, {}});
    for (const std::vector<int>& frame : framesOf(player.balls)) {
      std::string line = refusals;
      for (const int pins : frame) line += std::to_string(pins) + ' ';
      typedPlayer.frames.push_back({line});
    }
  }
  return linesInTurnOrder(typed);
}

// The balls' lines of a game whose bowlers are already on the lane: the
// script without its count and names.
inline std::vector<std::string> ballLines(const std::vector<ScriptedPlayer>& players) {
  std::vector<std::string> lines = gameScript(players);
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(players.size() + 1));
  return lines;
}

inline std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}
