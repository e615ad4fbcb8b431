#include "game/game.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/console_operations.h"
#include "console/owed_work.h"
#include "console/prompts.h"
#include "game/ball_question.h"
#include "screens/results_screen.h"
#include "screens/scoreboard.h"
#include "screens/title_screen.h"

namespace {

constexpr const char* kPlayerCountQuestion = " Please enter the number of players (1-6): ";
constexpr const char* kNameQuestion = " Please enter a name for player %d: ";
constexpr const char* kBadLengthMessage = " Name must be between 3 and 16 characters long.\n";
constexpr const char* kDuplicateMessage = " The name provided already exists.\n";
constexpr const char* kPlayAgainQuestion = " Would you like to play again? ";
constexpr std::size_t kNameQuestionCapacity = 64;
constexpr std::size_t kRetryQuestionCapacity = 128;

// The turn after a completed frame: the next player, and the next frame once
// the turn wraps back to the first.
void passTurnOn(std::int32_t& currentPlayer, std::int32_t& frameNumber, std::size_t playerCount) {
  currentPlayer = (currentPlayer + 1) % static_cast<std::int32_t>(playerCount);
  if (currentPlayer == 0) ++frameNumber;
}

// Plays `balls` through the rules on `players` from a game's start: their
// frames cleared, the first player's turn in frame 1. `taken`, when given,
// gets each ball under the index of the player who bowled it.
void playFromStart(std::vector<Player>& players, std::int32_t& currentPlayer,
                   std::int32_t& frameNumber, const std::vector<Ball>& balls,
                   std::vector<std::vector<Ball>>* taken = nullptr) {
  for (Player& player : players) {
    std::string name = std::move(player.name);
    player = Player{};
    player.name = std::move(name);
  }
  currentPlayer = 0;
  frameNumber = 1;
  for (const Ball& ball : balls) {
    const auto index = static_cast<std::size_t>(currentPlayer);
    if (taken != nullptr) (*taken)[index].push_back(ball);
    if (players[index].bowl(frameNumber, ball)) {
      passTurnOn(currentPlayer, frameNumber, players.size());
    }
  }
}

}  // namespace

// Once standard input has ended, the count and name questions could only be
// refused for ever; the registration gives up instead and reports false.
bool Game::setup() {
  setTitleAndSize(kConsoleWidth, kRegistrationHeight, kWindowTitle);

  int count = 0;
  do {
    drawTitleScreen();
    count = promptInt(kPlayerCountQuestion);
    if (inputEnded()) return false;
  } while (count < kFewestPlayers || count > kMostPlayers);
  players.resize(static_cast<std::size_t>(count));

  for (int index = 0; index < count; ++index) {
    drawTitleScreen();
    char question[kNameQuestionCapacity];
    formatInto(question, kNameQuestion, index + 1);
    std::string name = promptWord(question);
    NameCheck check = validateName(name);
    while (check != NameCheck::Valid) {
      if (inputEnded()) return false;
      drawTitleScreen();
      char retry[kRetryQuestionCapacity];
      formatInto(retry, "%s%s",
                 check == NameCheck::BadLength ? kBadLengthMessage : kDuplicateMessage, question);
      name = promptWord(retry);
      check = validateName(name);
    }
    players[static_cast<std::size_t>(index)].name = name;
  }

  frameNumber = 0;
  currentPlayer = count - 1;
  balls.clear();
  filledByEndOfInput = false;
  if (hooks.registered) hooks.registered(*this);
  return true;
}

// Measured in columns, so that every name taken fits the board's name field;
// one of only marks takes none.
NameCheck Game::validateName(std::string_view name) const {
  const int width = columnWidth(name);
  if (width < kShortestName || width > kLongestName) return NameCheck::BadLength;
  for (const Player& player : players) {
    if (player.name == name) return NameCheck::Duplicate;
  }
  return NameCheck::Valid;
}

bool Game::advanceTurn() {
  if (players.empty()) return false;
  passTurn();
  if (frameNumber <= kFrameCount) {
    playFrame();
    return true;
  }

  drawResults();
  // Final from here unless undone: an interrupt at the question records it too.
  if (!filledByEndOfInput && hooks.gameFinal) oweWork([this] { hooks.gameFinal(*this); });
  const std::string answer = promptWord(kPlayAgainQuestion);
  if (isUndo(answer) && takeBackBall()) {
    forgiveOwedWork();
    // The mended ball completes the game again, and the next turn shows the
    // results anew.
    playFrame();
    return true;
  }
  payOwedWork();
  if (isSame(answer)) {
    startWithSameBowlers();
    return true;
  }
  if (!isYes(answer)) return false;
  ++gameNumber;
  players.clear();
  return setup();
}

void Game::drawTitleScreen() const {
  screens::drawTitleScreen(getPlayers());
}

void Game::drawScoreboard() const {
  screens::drawScoreboard(view());
}

void Game::drawResults() const {
  GameView shown = view();
  if (hooks.series) shown.series = hooks.series(*this);
  screens::drawResults(shown);
}

GameView Game::view() const {
  return {laneNumber, gameNumber, getPlayers(), currentPlayer, {}};
}

bool Game::takeBackBall() {
  if (balls.empty()) return false;
  balls.pop_back();
  replayBalls();
  return true;
}

std::vector<std::vector<Ball>> Game::ballsByPlayer() const {
  std::vector<std::vector<Ball>> taken(players.size());
  std::vector<Player> replayed = players;
  std::int32_t player = 0;
  std::int32_t frame = 1;
  playFromStart(replayed, player, frame, balls, &taken);
  return taken;
}

void Game::passTurn() {
  passTurnOn(currentPlayer, frameNumber, players.size());
}

void Game::playFrame() {
  for (;;) {
    drawScoreboard();
    Player& player = players[static_cast<std::size_t>(currentPlayer)];
    const BallAnswer answer = askForBall(player, frameNumber, !balls.empty());
    if (answer.takeBack) {
      takeBackBall();
      continue;
    }
    if (answer.unanswered) filledByEndOfInput = true;
    balls.push_back(answer.ball());
    if (player.bowl(frameNumber, answer.ball())) return;
  }
}

void Game::replayBalls() {
  playFromStart(players, currentPlayer, frameNumber, balls);
}

void Game::startWithSameBowlers() {
  ++gameNumber;
  balls.clear();
  filledByEndOfInput = false;
  playFromStart(players, currentPlayer, frameNumber, balls);
  // As after a registration: the first turn goes to the first player in frame 1.
  frameNumber = 0;
  currentPlayer = static_cast<std::int32_t>(players.size()) - 1;
}
