#pragma once

#include "game/game.h"

class Application {
 public:
  Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  void initialize();
  void run();

  bool isInitialized() const { return initialized_; }
  bool isRunning() const { return running_; }
  const Game& game() const { return game_; }

 private:
  bool initialized_ = false;
  bool running_ = false;
  // False when the input ended before a registration could finish: there is
  // no game to play.
  bool registered_ = false;
  Game game_;
};

// What a whole run left behind, for whoever started it.
struct RunOutcome {
  Game game;  // as it stood when the run ended
  bool inputEnded = false;
};

// Plays the whole run as the program does, on the console and the keyboard in
// place: the players registered, the games played, and, when the input ran
// out, a line end so that what follows starts on a line of its own.
RunOutcome playWholeRun();
