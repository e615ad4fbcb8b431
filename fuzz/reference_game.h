#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A second, deliberately plain reading of the whole dialogue, written apart
// from the program so that the two can be compared on any input: the words of
// the input answer the questions in order, and once the input has ended the
// balls take 0, the play-again question takes no, and a registration gives up.
struct ReferencePlayer {
  std::string name;        // empty while not yet named
  std::vector<int> rolls;  // every accepted ball, in order
};

struct ReferenceOutcome {
  std::int32_t gameNumber = 1;
  bool registered = false;  // the last registration finished
  std::vector<ReferencePlayer> players;
};

ReferenceOutcome playReference(std::string_view input);

// What the results screen of the finished game writes: the winner or the tie,
// the best total and the team's total.
std::string referenceResultsText(const ReferenceOutcome& outcome);

// The score of each frame of a finished game, by the usual reading of the rolls.
std::vector<int> referenceFrameScores(const std::vector<int>& rolls);
