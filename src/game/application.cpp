/*
 * Runs the registration and then turn after turn until the game stops, and hands back the final
 * game together with whether the input ended.
 */
#include "game/application.h"

#include <iostream>

#include "console/prompts.h"

void Application::initialize() {
  registered_ = game_.setup();
  initialized_ = true;
}

void Application::run() {
  if (running_) return;
  running_ = true;
  if (!registered_) return;
  while (game_.advanceTurn() && running_) {
  }
}

Application::~Application() {
  if (initialized_) {
    initialized_ = false;
    running_ = false;
  }
}

RunOutcome playWholeRun() {
  RunOutcome outcome;
  {
    Application application;
    application.initialize();
    application.run();
    // Copied out here because the application and its game end with this block.
    outcome.game = application.game();
  }
  outcome.inputEnded = inputEnded();
  // The shell's prompt, or the next run's text, starts on its own line.
  if (outcome.inputEnded) std::cout << '\n';
  return outcome;
}
