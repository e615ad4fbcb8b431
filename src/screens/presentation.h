#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/ball.h"
#include "scoring/player.h"
#include "screens/game_view.h"
#include "screens/results_view.h"

// Why a name was asked for again.
enum class NameRefusal { None, BadLength, Duplicate };

// Why an answer at the ball question was not taken.
enum class BallRefusal {
  NotAnAnswer,        // no count, mark or word the question takes
  TooManyPins,        // more pins than stand
  NoSpareHere,        // "/" where a full rack stands
  NotAllTenStanding,  // "x" with pins already down
  NothingToTakeBack,  // "undo" before the game's first ball
};

// The ball a question asks for.
struct BallQuestionView {
  std::string bowler;  // as typed
  std::int32_t frame = 1;
  std::int32_t ball = 1;  // within the frame, 1 to 3
  std::int32_t pinsStanding = 10;
  bool spareMayBe = false;   // the second ball at a rack: "/" may answer it
  bool mayTakeBack = false;  // the game has a ball "undo" may take back
};

// A ball just taken, or just taken back.
struct BallTaken {
  GameView game;            // after the ball, or once it is taken back
  std::int32_t bowler = 0;  // the index of who bowled it
  std::int32_t frame = 1;
  std::int32_t ball = 1;  // within the frame, 1 to 3
  Ball taken;
  Player before;  // the bowler as the ball found them
};

// How a game is shown and its questions worded: the board screens, or lines
// only appended for a screen reader. The questions, their order, the answers
// and the scoring are the game's, the same whichever shows them.
class Presentation {
 public:
  virtual ~Presentation() = default;

  // Each question's answer, once read: `shown` when the keyboard showed it as
  // it was typed; empty at the end of the input.
  virtual void answered(const std::string& word, bool shown) = 0;

  // A registration begins.
  virtual void registrationBegins() = 0;
  // Each gives the question's text, once whatever it shows before it is shown.
  virtual std::string playerCountQuestion(bool afterRefusal) = 0;
  // `players` has every slot, named or not; `index` is the one being named.
  virtual std::string nameQuestion(const std::vector<Player>& players, int index,
                                   NameRefusal refusal) = 0;

  // The first ball of a game is next.
  virtual void gameBegins(const GameView& game) = 0;
  // Before each ball's question, and again after a ball is taken back.
  virtual void beforeBall(const GameView& game) = 0;
  // Put again after each refusal and after "score".
  virtual std::string ballQuestion(const BallQuestionView& question) = 0;
  virtual void ballRefused(const BallQuestionView& question, BallRefusal refusal) = 0;
  // "score" at the ball question: every bowler's total so far.
  virtual void scoreAsked(const GameView& game) = 0;
  virtual void ballTaken(const BallTaken& ball) = 0;
  virtual void ballTakenBack(const BallTaken& ball) = 0;

  virtual void results(const ResultsView& results) = 0;
  virtual std::string playAgainQuestion() = 0;

  // A league match's registration question (the teams, an absent bowler, a
  // substitute), a refusal's message before it; `players` are the lane's
  // bowlers as the answers stand.
  virtual std::string lineupQuestion(const std::vector<Player>&, const std::string& question) {
    return question;
  }
  // Every answer is in: `players` are the lane's bowlers for the night.
  virtual void lineupSettled(const std::vector<Player>&) {}
  // "same" after a night's last game: refused, the question put again.
  virtual void playAgainRefused(const ResultsView& shown) { results(shown); }
};
