#pragma once

#include <string>
#include <vector>

// What one player types in a game: the name, then for each frame the lines
// typed at that player's turn (the balls, and any answers to be refused).
struct TypedPlayer {
  std::string name;
  std::vector<std::vector<std::string>> frames;
};

// The lines typed for one game: the count of players, their names, then each
// frame's turns in the order of turns; a player with no lines for a frame is
// left out of it. No play-again answer: that is the caller's.
std::vector<std::string> linesInTurnOrder(const std::vector<TypedPlayer>& players);
