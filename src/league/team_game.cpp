/*
 * Sums one team's places out of a game's mixed list, a missing handicap as 0.
 */
#include "league/team_game.h"

TeamGame teamGameOf(const std::vector<GameBowler>& bowlers, std::string_view team) {
  TeamGame game;
  for (const GameBowler& bowler : bowlers) {
    if (bowler.team == team) game.add(bowler.score, bowler.handicap.value_or(0));
  }
  return game;
}
