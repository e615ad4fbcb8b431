#include "game/application.h"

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
