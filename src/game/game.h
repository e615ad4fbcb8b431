#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/prompts.h"
#include "game/lineup_questions.h"
#include "scoring/ball.h"
#include "scoring/name_check.h"
#include "scoring/player.h"
#include "screens/game_view.h"
#include "screens/night_series.h"
#include "screens/presentation.h"

inline constexpr int kFewestPlayers = 1;
inline constexpr int kMostPlayers = 6;

struct Game;

// How the game reaches the run it is played in, which lives above it: what it
// tells and the one thing it asks. Each may be left empty.
struct GameHooks {
  // The bowlers have finished registering: a night begins.
  std::function<void(const Game&)> registered;
  // The game is final: its play-again question was answered with anything but
  // "undo" (or the input ended there, or an interrupt that ends the run came
  // there: told before the program ends), and every ball of it was answered.
  // Told before the next game begins, with the game as it ended.
  std::function<void(const Game&)> gameFinal;
  // The night so far with this game the last, for its results screen.
  std::function<NightSeries(const Game&)> series;
  // In a league match: the registration's questions, in place of the count
  // and the names.
  std::shared_ptr<LineupQuestions> lineup;
  // In a league match: the league's tables for the results screen.
  std::function<void(const Game&, ResultsView&)> leagueTables;
  // True once the game on the board is its night's last: "same" cannot go on.
  std::function<bool(const Game&)> nightOver;
};

struct Game {
  std::int32_t gameNumber = 1;
  std::int32_t laneNumber = 1;
  std::vector<Player> players;  // in registration order, which is the order of turns
  std::int32_t currentPlayer = 0;
  std::int32_t frameNumber = 0;  // 1-10 in play, 0 after a registration, 11 once over
  // The accepted balls of the game in progress, in order: the players' frames
  // are these balls played through the rules, so taking one back replays them.
  std::vector<Ball> balls;
  // A ball was taken as 0 because the input had ended: the game was filled in,
  // not played out, and never becomes final.
  bool filledByEndOfInput = false;
  GameHooks hooks;
  // How the game is shown and asked: the board screens unless told otherwise.
  // Shared by copies of the game, as the console is.
  std::shared_ptr<Presentation> presentation = boardPresentation();

  // The registration; expects no players. False when the input ended before
  // every player was named: there is no game to play.
  bool setup();
  NameCheck validateName(std::string_view name) const;
  // Plays one player's frame, or ends the game; false once the user declines
  // another game.
  bool advanceTurn();
  std::vector<Player> getPlayers() const { return players; }
  // Takes back the game's last ball: the players, the turn and the frame are
  // as they were before it. False when the game has no ball yet.
  bool takeBackBall();
  // Each player's balls of the game, in the order bowled, by player index.
  std::vector<std::vector<Ball>> ballsByPlayer() const;

  // The screens (src/screens), drawn from a copy of the game.
  void drawTitleScreen() const;
  void drawScoreboard() const;
  void drawResults() const;

  // A new board presentation.
  static std::shared_ptr<Presentation> boardPresentation();

 private:
  GameView view() const;
  ResultsView resultsView() const;
  // Puts the question and tells the presentation the answer.
  Answer ask(const std::string& question) const;
  // Takes back the last ball and tells what it was.
  bool takeBackBallShown();
  void passTurn();
  // Asks for balls until the frame in progress is complete; "undo" may step
  // back into earlier frames and players' turns on the way.
  void playFrame();
  // The players' frames and the turn from `balls` alone.
  void replayBalls();
  // The registration of a league match; false when the input ended first.
  bool askLineup();
  // The next game of the same bowlers: no registration, the board straight away.
  void startWithSameBowlers();
};
