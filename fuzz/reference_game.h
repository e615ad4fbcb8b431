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
// "f" or "foul" at a pin question is a foul, a ball of 0 marked apart; "same"
// at the play-again question plays on with the same players, in the same night.
struct ReferenceBall {
  int pins = 0;
  bool foul = false;
};

struct ReferencePlayer {
  std::string name;         // empty while not yet named
  std::vector<int> rolls;   // every accepted ball's pins, in order
  std::vector<bool> fouls;  // of each of those, whether it was a foul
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
  std::vector<ReferenceBall> balls;  // the last game's accepted balls, in the order bowled
  std::vector<PinLine> pinLines;
  // The players' totals in each earlier game of the last game's night, which
  // began at the last registration.
  std::vector<std::vector<int>> earlierGames;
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

// One player's line of the night's series: name, then the scores, the series
// total and its average as whitespace-separated words; and the best series'
// sentence. Only for a night of more than one game.
struct ReferenceSeries {
  std::vector<std::vector<std::string>> bowlerWords;
  std::string best;
};
ReferenceSeries referenceSeries(const ReferenceOutcome& outcome);
