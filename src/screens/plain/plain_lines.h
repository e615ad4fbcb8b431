#pragma once

#include <string>
#include <vector>

#include "screens/game_view.h"
#include "screens/presentation.h"
#include "screens/results_view.h"

// The game in lines to be heard one at a time: each names who and which
// frame it speaks of, none is wider than kPlainLineWidth columns (names at
// most 16), and none depends on colour or place.
inline constexpr int kPlainLineWidth = 80;

namespace plain {

std::string playerCountQuestion();
std::string playerCountRefusal();
std::string nameQuestion(int index);
std::string nameRefusal(NameRefusal refusal);
// Lane, game and who bowls, in their order; then the answers a ball takes.
std::vector<std::string> gameBegins(const GameView& game);

// "Ann, frame 4, ball 1: ", "Ann, frame 4, ball 2, 3 pins standing: "
std::string ballQuestion(const BallQuestionView& question);
std::string ballRefusal(const BallQuestionView& question, BallRefusal refusal);
// What the ball made, and the frames it settled with the total they make.
std::vector<std::string> ballTaken(const BallTaken& ball);
std::string ballTakenBack(const BallTaken& ball);
// A line a bowler: the total so far and the frame in play.
std::vector<std::string> score(const GameView& game);

// Each bowler's total, the winner or the tie, the team's total, and from a
// night's second game on its series.
std::vector<std::string> results(const ResultsView& results);
std::string playAgainQuestion();

// `text` broken between words into lines of at most `width` columns.
std::vector<std::string> wrapped(const std::string& text, int width = kPlainLineWidth);

}  // namespace plain
