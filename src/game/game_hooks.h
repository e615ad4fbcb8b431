#pragma once

#include <functional>

#include "screens/night_series.h"

struct Game;

// How the game reaches the run it is played in, which lives above it: what it
// tells and the one thing it asks. Each may be left empty.
struct GameHooks {
  // The bowlers have finished registering: a night begins.
  std::function<void(const Game&)> registered;
  // The game is final: its play-again question was answered with anything but
  // "undo" (or the input ended there), and every ball of it was answered. Told
  // before the next game begins, with the game as it ended.
  std::function<void(const Game&)> gameFinal;
  // The night so far with this game the last, for its results screen.
  std::function<NightSeries(const Game&)> series;
};
