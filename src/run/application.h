#pragma once

#include <memory>
#include <utility>

#include "game/game.h"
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

 private:
  bool initialized_ = false;
  bool running_ = false;
  // False when the input ended before a registration could finish: there is
  // no game to play.
  bool registered_ = false;
  Game game_;
  Run run_;
};

// What a whole run left behind, for whoever started it.
struct RunOutcome {
  Game game;  // as it stood when the run ended, without its hooks
  bool inputEnded = false;
  Run run;  // its nights and their final games
};

// Plays the whole run as the program does, on the console and the keyboard in
// place: the players registered, the games played, and, when the input ran
// out, a line end so that what follows starts on a line of its own. `gameFinal`
// is told of each game once it is final.
RunOutcome playWholeRun(Run::GameFinal gameFinal = {},
                        std::shared_ptr<Presentation> presentation = nullptr);
