#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/night_series.h"
#include "sheet/finished_game.h"

// What the run keeps of its games, above the one game in play: the series on
// the results screen and the score sheet read it from here.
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

struct Night {
  std::chrono::system_clock::time_point started;  // when its bowlers finished registering
  std::vector<std::string> bowlers;               // names as typed, in registration order
  std::vector<FinishedGame> games;                // the final games, in the order played
  // In a league night, each bowler's handicap (by registration order), fixed
  // at the night's start; none outside a league.
  std::optional<std::vector<std::int32_t>> handicaps;
};

struct Run {
  // Told once a game is final and added to its night (the last in `nights`).
  using GameFinal = std::function<void(const FinishedGame&)>;
  // In a league: the bowlers' handicaps for a night that begins now, asked
  // once at its start.
  using NightHandicaps = std::function<std::vector<std::int32_t>(const std::vector<std::string>&)>;

  std::vector<Night> nights;      // in the order played; the last is the night in play
  GameFinal gameFinal;            // may be empty
  NightHandicaps nightHandicaps;  // empty outside a league

  void beginNight(std::vector<std::string> bowlers, std::chrono::system_clock::time_point started);
  // Adds the game to the night in play and tells `gameFinal`.
  void addFinalGame(FinishedGame game);
  // The night in play's series: its final games, then the game on the board
  // (its number and each bowler's score so far); in a league night, each
  // bowler's handicap.
  NightSeries seriesWith(std::int32_t gameNumber, const std::vector<std::int32_t>& scores) const;
};
