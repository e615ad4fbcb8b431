#pragma once

#include <string>
#include <vector>

#include "screens/presentation.h"

// The game as lines only appended, for a screen reader, a braille display or
// a log: no cursor moves, no clearing, no colour, each line whole when heard
// alone. Answers the keyboard did not show (from a pipe, or typed ahead) are
// written after their question, so that every question's line holds its answer.
class PlainPresentation : public Presentation {
 public:
  void answered(const std::string& word, bool shown) override;
  void registrationBegins() override;
  std::string playerCountQuestion(bool afterRefusal) override;
  std::string nameQuestion(const std::vector<Player>& players, int index,
                           NameRefusal refusal) override;

  void gameBegins(const GameView& game) override;
  void beforeBall(const GameView&) override {}
  std::string ballQuestion(const BallQuestionView& question) override;
  void ballRefused(const BallQuestionView& question, BallRefusal refusal) override;
  void scoreAsked(const GameView& game) override;
  void ballTaken(const BallTaken& ball) override;
  void ballTakenBack(const BallTaken& ball) override;

  void results(const ResultsView& results) override;
  std::string playAgainQuestion() override;
  void playAgainRefused(const ResultsView& results) override;
  // The board's words, each line from its first column, after the lane's
  // bowlers whenever an answer has changed them.
  std::string lineupQuestion(const std::vector<Player>& players,
                             const std::string& question) override;

 private:
  // The question put, its width kept for the answer written after it.
  std::string asked(std::string question);

  int questionColumns_ = 0;
  std::vector<std::string> lineupSaid_;
};
