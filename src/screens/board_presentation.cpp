/*
 * Draws the screen that belongs to a question and hands back the question's text for the caller to
 * put. Player count, names and lineup answers come with a fresh title screen. A ball takes two
 * steps that share questionRow_: beforeBall draws the scoreboard and stores the cursor's row, and
 * ballQuestion returns to that row each time it is asked. So beforeBall or askBelowCursor has to
 * run before ballQuestion.
 */
#include "screens/board_presentation.h"

#include "console/console_operations.h"
#include "screens/results_screen.h"
#include "screens/scoreboard.h"
#include "screens/title_screen.h"

namespace {

constexpr const char* kPlayerCountQuestion = " Please enter the number of players (1-6): ";
constexpr const char* kNameQuestion = " Please enter a name for player ";
constexpr const char* kBadLengthMessage = " Name must be between 3 and 16 characters long.\n";
constexpr const char* kDuplicateMessage = " The name provided already exists.\n";
constexpr const char* kBallQuestion = " How many pins were hit on this bowl? ";
constexpr const char* kPlayAgainQuestion = " Would you like to play again? ";

}  // namespace

void BoardPresentation::registrationBegins() {
  setTitleAndSize(kConsoleWidth, kRegistrationHeight, kWindowTitle);
}

std::string BoardPresentation::playerCountQuestion(bool) {
  screens::drawTitleScreen({});
  return kPlayerCountQuestion;
}

std::string BoardPresentation::nameQuestion(const std::vector<Player>& players, int index,
                                            NameRefusal refusal) {
  screens::drawTitleScreen(players);
  std::string question;
  // The message ends in a newline, so the question stands on the row below it; without a refusal
  // the question stands alone. The index counts from 0, so index 0 asks for player 1.
  if (refusal == NameRefusal::BadLength) question = kBadLengthMessage;
  if (refusal == NameRefusal::Duplicate) question = kDuplicateMessage;
  return question + kNameQuestion + std::to_string(index + 1) + ": ";
}

void BoardPresentation::beforeBall(const GameView& game) {
  screens::drawScoreboard(game);
  askBelowCursor();
}

void BoardPresentation::askBelowCursor() {
  // Read after the scoreboard is drawn, because the drawing is what brings the cursor to the
  // question's row.
  questionRow_ = cursorPosition().row;
}

std::string BoardPresentation::ballQuestion(const BallQuestionView&) {
  // A refused answer is blanked and the question put again on its own row.
  moveCursor(cursorPosition().column, questionRow_);
  clearRows(questionRow_);
  return kBallQuestion;
}

void BoardPresentation::results(const ResultsView& results) {
  screens::drawResults(results);
}

std::string BoardPresentation::playAgainQuestion() {
  return kPlayAgainQuestion;
}

std::string BoardPresentation::lineupQuestion(const std::vector<Player>& players,
                                              const std::string& question) {
  screens::drawTitleScreen(players);
  return question;
}

void BoardPresentation::lineupSettled(const std::vector<Player>& players) {
  screens::drawTitleScreen(players);
}
