#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/game.h"
#include "run/match_night.h"
#include "run/run.h"

class Application {
 public:
  // The game reports its registrations and final games to the run, and asks it
  // for the night's series.
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  void initialize();
  void run();

  bool isInitialized() const { return initialized_; }
  bool isRunning() const { return running_; }
  const Game& game() const { return game_; }
  const Run& theRun() const { return run_; }
  // Told of each game once it is final; set before `initialize`.
  void onGameFinal(Run::GameFinal told) { run_.gameFinal = std::move(told); }
  // How the games are shown and asked; set before `initialize`.
  void showThrough(std::shared_ptr<Presentation> presentation) {
    game_.presentation = std::move(presentation);
  }
  // In a league: asked for each night's handicaps as it begins; set before `initialize`.
  void onNightHandicaps(Run::NightHandicaps asked) { run_.nightHandicaps = std::move(asked); }
  // In a league of teams: the match this lane plays; set before `initialize`.
  void onMatch(std::shared_ptr<MatchNight> match);
  // This machine's lane, on the board and in the store; set before `initialize`.
  void onLane(std::int32_t lane) { game_.laneNumber = lane; }

 private:
  bool initialized_ = false;
  bool running_ = false;
  // False when the input ended before a registration could finish: there is
  // no game to play.
  bool registered_ = false;
  Game game_;
  Run run_;
  std::shared_ptr<MatchNight> match_;
};

// What a whole run left behind, for whoever started it.
struct RunOutcome {
  Game game;  // as it stood when the run ended, without its hooks
  bool inputEnded = false;
  Run run;  // the night it ended in
};

// Plays the whole run as the program does, on the console and the keyboard in
// place: the players registered, the games played, and, when the input ran
// out, a line end so that what follows starts on a line of its own. `gameFinal`
// is told of each game once it is final; `nightHandicaps`, in a league, is
// asked for each night's handicaps; `match`, in a league of teams, plays the
// lane's match; `lane` numbers the lane; `presentation` shows the games, the
// board when none.
RunOutcome playWholeRun(Run::GameFinal gameFinal = {}, Run::NightHandicaps nightHandicaps = {},
                        std::shared_ptr<MatchNight> match = {}, std::int32_t lane = 1,
                        std::shared_ptr<Presentation> presentation = nullptr);
