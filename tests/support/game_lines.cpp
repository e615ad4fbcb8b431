#include "support/game_lines.h"

#include <algorithm>
#include <cstddef>

std::vector<std::string> linesInTurnOrder(const std::vector<TypedPlayer>& players) {
  std::vector<std::string> lines{std::to_string(players.size())};
  std::size_t frames = 0;
  for (const TypedPlayer& player : players) {
    lines.push_back(player.name);
    frames = std::max(frames, player.frames.size());
  }
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const TypedPlayer& player : players) {
      if (frame >= player.frames.size()) continue;
      lines.insert(lines.end(), player.frames[frame].begin(), player.frames[frame].end());
    }
  }
  return lines;
}
