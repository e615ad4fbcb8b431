/*
 * Flattens the players into one list of typed lines, writing names straight away and setting the
 * frames aside until all are gathered for interleaving.
 */
#include "support/game_lines.h"

std::vector<std::string> linesInTurnOrder(const std::vector<TypedPlayer>& players) {
  std::vector<std::string> lines{std::to_string(players.size())};
  std::vector<std::vector<std::vector<std::string>>> frames;
  for (const TypedPlayer& player : players) {
    lines.push_back(player.name);
    frames.push_back(player.frames);
  }
  const std::vector<std::string> turns = inTurnOrder(frames);
  lines.insert(lines.end(), turns.begin(), turns.end());
  return lines;
}
