/*
 * Joins a game to the run that records it, through hooks the game calls as it is played. The hooks
 * are set on construction, before setup can register anyone; initialize must come before run,
 * which otherwise finds nobody registered and plays nothing.
 */
#include "run/application.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "console/prompts.h"
#include "run/game_record.h"

Application::Application() {
  // The hooks hold this object's address, so they must not be called after it is gone.
  game_.hooks.registered = [this](const Game& game) {
    run_.beginNight(bowlerNamesOf(game), std::chrono::system_clock::now());
  };
  game_.hooks.gameFinal = [this](const Game& game) { run_.addFinalGame(finishedGameOf(game)); };
  game_.hooks.series = [this](const Game& game) {
    return run_.seriesWith(game.gameNumber, scoresOf(game));
  };
}

void Application::initialize() {
  registered_ = game_.setup();
  initialized_ = true;
}

void Application::run() {
  if (running_) return;
  running_ = true;
  if (!registered_) return;
  // The turn comes first, so running_ is looked at only after a turn that returned true.
  while (game_.advanceTurn() && running_) {
  }
}

Application::~Application() {
  if (initialized_) {
    initialized_ = false;
    running_ = false;
  }
}

RunOutcome playWholeRun(Run::GameFinal gameFinal) {
  RunOutcome outcome;
  {
    Application application;
    application.onGameFinal(std::move(gameFinal));
    application.initialize();
    application.run();
    outcome.game = application.game();
    // They reach into the application, which ends here.
    outcome.game.hooks = {};
    outcome.run = application.theRun();
  }
  outcome.inputEnded = inputEnded();
  // The shell's prompt, or the next run's text, starts on its own line.
  if (outcome.inputEnded) std::cout << '\n';
  return outcome;
}
