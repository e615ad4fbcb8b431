#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A second, deliberately plain reading of the whole dialogue, written apart
// from the program so that the two can be compared on any input: the input is
// keys typed at a terminal, edited as the program's line editor edits them
// (Backspace, Ctrl-U, Ctrl-W, the arrows, Home, End and Delete; escape
// sequences of other keys count for nothing; Ctrl-D ends the input), and the
// words of the lines it makes answer the questions in order, and once the input has ended the
// balls take 0, the play-again question takes no, and a registration gives up.
struct ReferencePlayer {
  std::string name;        // empty while not yet named
  std::vector<int> rolls;  // every accepted ball, in order
};

// A typed line whose first word answers a pin question: a mistyped ball and an
// undo put in front of it change nothing.
struct PinLine {
  std::size_t line;  // of typedLines(input), counted from 0, each ended by '\n'
  int mostPins;      // what that question would take
};

struct ReferenceOutcome {
  std::int32_t gameNumber = 1;
  bool registered = false;  // the last registration finished
  std::vector<ReferencePlayer> players;
  std::vector<int> balls;  // the last game's accepted balls, in the order bowled
  std::vector<PinLine> pinLines;
};

ReferenceOutcome playReference(std::string_view input);

// The lines the keyboard hands the prompts for `input`, keys typed at a
// terminal, edited: plain text that, typed again, gives the same lines.
std::string typedLines(std::string_view input);

// What the results screen of the finished game writes: the winner or the tie,
// the best total and the team's total.
std::string referenceResultsText(const ReferenceOutcome& outcome);

// The score of each frame of a finished game, by the usual reading of the rolls.
std::vector<int> referenceFrameScores(const std::vector<int>& rolls);
