#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "league/league.h"
#include "sheet/finished_game.h"

// One bowler's part of a game as the store hands it back: the score is all
// the league reads of the balls.
inline GameBowler bowled(const std::string& name, std::int32_t score,
                         std::optional<std::int32_t> handicap = std::nullopt,
                         ScoreKind kind = ScoreKind::Bowled) {
  GameBowler bowler;
  bowler.name = name;
  bowler.score = score;
  bowler.handicap = handicap;
  bowler.kind = kind;
  return bowler;
}

// A usual handicap league: basis 220, 90 %, established after 3 games; Ann
// enters at 150, Bob without an average.
inline League tuesdayLeague() {
  League league;
  league.name = "Tuesday";
  league.handicap = HandicapRule{220, 90, std::nullopt, false};
  league.establishedAfter = 3;
  league.bowlers = {{"Ann", 150}, {"Bob", std::nullopt}};
  return league;
}
