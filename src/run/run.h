#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/night.h"
#include "screens/night_series.h"
#include "sheet/finished_game.h"

// What the run keeps of its games, above the one game in play: the night in
// play, for the series on the results screen. Each final game is told to
// `gameFinal` (the store) and not kept: the run's memory stays the same over
// any number of games and nights.
//
// What is final when:
// - A night begins once its bowlers have finished registering: the first
//   registration, and each one after a "yes" at the play-again question. A
//   "same" there plays the next game in the same night, with the same bowlers.
// - A game is added to its night only once it is final: its play-again
//   question was answered with anything but "undo" (which takes the last ball
//   back and plays on), or the input ended at that question, or an interrupt
//   ended the run there (the game is added before the program ends). Nothing
//   in it changes after that.
// - A game cut short by the end of input, its remaining balls taken as 0, is
//   not finished and is never added: every game here had its every ball
//   answered. Nor is one cut short by an interrupt.

struct Run {
  // Told once a game is final and added to the night in play.
  using GameFinal = std::function<void(const FinishedGame&)>;
  // In a league: the bowlers' handicaps for a night that begins now, asked
  // once at its start.
  using NightHandicaps = std::function<std::vector<std::int32_t>(const std::vector<std::string>&)>;

  std::optional<Night> night;     // the night in play, from the first registration on
  GameFinal gameFinal;            // may be empty
  NightHandicaps nightHandicaps;  // empty outside a league

  void beginNight(std::vector<std::string> bowlers, std::chrono::system_clock::time_point started);
  // Adds the game's scores to the night in play and tells `gameFinal`.
  void addFinalGame(const FinishedGame& game);
  // The night in play's series: its final games, then the game on the board
  // (its number and each bowler's score so far); in a league night, each
  // bowler's handicap.
  NightSeries seriesWith(std::int32_t gameNumber, const std::vector<std::int32_t>& scores) const;
};
