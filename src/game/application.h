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
