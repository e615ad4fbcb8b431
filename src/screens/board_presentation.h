#pragma once

#include <string>
#include <vector>

#include "screens/presentation.h"

// The game on the board screens: the title screen before each registration
// question, the scoreboard before each ball with its question on the row
// below, refused answers blanked in silence, and the results screen.
class BoardPresentation : public Presentation {
 public:
  void answered(const std::string&, bool) override {}
  void registrationBegins() override;
  std::string playerCountQuestion(bool afterRefusal) override;
  std::string nameQuestion(const std::vector<Player>& players, int index,
                           NameRefusal refusal) override;

  void gameBegins(const GameView&) override {}
  void beforeBall(const GameView& game) override;
  std::string ballQuestion(const BallQuestionView& question) override;
  // The board shows every total already; a refusal or a "score" puts the
  // question again on its row.
  void ballRefused(const BallQuestionView&, BallRefusal) override {}
  void scoreAsked(const GameView&) override {}
  void ballTaken(const BallTaken&) override {}
  void ballTakenBack(const BallTaken&) override {}

  void results(const ResultsView& results) override;
  std::string playAgainQuestion() override;
  std::string lineupQuestion(const std::vector<Player>& players,
                             const std::string& question) override;
  // The console sized for the night's bowlers, as a registration leaves it.
  void lineupSettled(const std::vector<Player>& players) override;

  // The ball question goes on the cursor's row, without a scoreboard above it.
  void askBelowCursor();

 private:
  // The row below the scoreboard, where the ball question stands.
  int questionRow_ = 0;
};
