#include "game/game.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/console_operations.h"
#include "console/owed_work.h"
#include "console/prompts.h"
#include "game/ball_question.h"
#include "screens/board_presentation.h"
#include "screens/results_screen.h"
#include "screens/scoreboard.h"
#include "screens/title_screen.h"

namespace {

NameRefusal refusalOf(NameCheck check) {
  switch (check) {
    case NameCheck::BadLength:
      return NameRefusal::BadLength;
    case NameCheck::Duplicate:
      return NameRefusal::Duplicate;
    case NameCheck::Valid:
      break;
  }
  return NameRefusal::None;
}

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
  presentation->registrationBegins();
  if (hooks.lineup) return askLineup();

  int count = 0;
  bool refused = false;
  do {
    count = ask(presentation->playerCountQuestion(refused)).number;
    if (inputEnded()) return false;
    refused = true;
  } while (count < kFewestPlayers || count > kMostPlayers);
  players.resize(static_cast<std::size_t>(count));

  for (int index = 0; index < count; ++index) {
    NameCheck check = NameCheck::Valid;
    std::string name;
    do {
      if (check != NameCheck::Valid && inputEnded()) return false;
      name = ask(presentation->nameQuestion(players, index, refusalOf(check))).text;
      check = validateName(name);
    } while (check != NameCheck::Valid);
    players[static_cast<std::size_t>(index)].name = name;
  }

  frameNumber = 0;
  currentPlayer = count - 1;
  balls.clear();
  filledByEndOfInput = false;
  if (hooks.registered) hooks.registered(*this);
  presentation->gameBegins(view());
  return true;
}

// Measured in columns, so that every name taken fits the board's name field;
// one of only marks takes none.
NameCheck Game::validateName(std::string_view name) const {
  if (!hasNameWidth(name)) return NameCheck::BadLength;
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

  presentation->results(resultsView());
  // Final from here unless undone: an interrupt at the question records it too.
  if (!filledByEndOfInput && hooks.gameFinal) oweWork([this] { hooks.gameFinal(*this); });
  std::string answer = ask(presentation->playAgainQuestion()).text;
  // After the night's last game there is no next game of the night.
  while (isSame(answer) && hooks.nightOver && hooks.nightOver(*this)) {
    presentation->playAgainRefused(resultsView());
    answer = ask(presentation->playAgainQuestion()).text;
  }
  if (isUndo(answer) && takeBackBallShown()) {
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

Answer Game::ask(const std::string& question) const {
  Answer answer = promptAnswer(question.c_str());
  presentation->answered(answer.text, shownAsTyped(answer));
  return answer;
}

void Game::drawTitleScreen() const {
  screens::drawTitleScreen(getPlayers());
}

void Game::drawScoreboard() const {
  screens::drawScoreboard(view());
}

void Game::drawResults() const {
  screens::drawResults(resultsView());
}

std::shared_ptr<Presentation> Game::boardPresentation() {
  return std::make_shared<BoardPresentation>();
}

GameView Game::view() const {
  return {laneNumber, gameNumber, getPlayers(), currentPlayer};
}

ResultsView Game::resultsView() const {
  ResultsView results{view(), {}};
  if (hooks.series) results.series = hooks.series(*this);
  if (hooks.leagueTables) hooks.leagueTables(*this, results);
  return results;
}

bool Game::askLineup() {
  hooks.lineup->begin();
  std::string said;
  for (std::string question = hooks.lineup->question(); !question.empty();
       question = hooks.lineup->question()) {
    players.clear();
    for (const std::string& name : hooks.lineup->bowlers()) players.emplace_back().name = name;
    const std::string word = ask(presentation->lineupQuestion(players, said + question)).text;
    if (inputEnded() && word.empty()) return false;
    said = hooks.lineup->answer(word);
  }
  players.clear();
  for (const std::string& name : hooks.lineup->bowlers()) players.emplace_back().name = name;
  presentation->lineupSettled(players);
  gameNumber = hooks.lineup->firstGame();
  frameNumber = 0;
  currentPlayer = static_cast<std::int32_t>(players.size()) - 1;
  balls.clear();
  filledByEndOfInput = false;
  if (hooks.registered) hooks.registered(*this);
  presentation->gameBegins(view());
  return true;
}

bool Game::takeBackBall() {
  if (balls.empty()) return false;
  balls.pop_back();
  replayBalls();
  return true;
}

// Once taken back, the ball is the next one asked for: its bowler, frame and
// ball are the game's turn.
bool Game::takeBackBallShown() {
  const Ball taken = balls.empty() ? Ball{} : balls.back();
  if (!takeBackBall()) return false;
  const Player& bowler = players[static_cast<std::size_t>(currentPlayer)];
  presentation->ballTakenBack({view(), currentPlayer, frameNumber,
                               static_cast<std::int32_t>(bowler.ballIndex) + 1, taken, bowler});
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
    const GameView shown = view();
    presentation->beforeBall(shown);
    const BallAnswer answer = askForBall(*presentation, shown, frameNumber, !balls.empty());
    if (answer.takeBack) {
      takeBackBallShown();
      continue;
    }
    if (answer.unanswered) filledByEndOfInput = true;
    balls.push_back(answer.ball());
    Player& player = players[static_cast<std::size_t>(currentPlayer)];
    const std::int32_t frame = frameNumber;
    const auto ball = static_cast<std::int32_t>(player.ballIndex) + 1;
    Player before = player;
    const bool frameDone = player.bowl(frameNumber, answer.ball());
    presentation->ballTaken({view(), currentPlayer, frame, ball, answer.ball(), std::move(before)});
    if (frameDone) return;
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
  presentation->gameBegins(view());
}
