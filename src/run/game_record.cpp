/*
 * Copies names, totals and balls out of a game in player order, so that index i means the same
 * bowler in each result.
 */
#include "run/game_record.h"

#include <cstddef>

std::vector<std::string> bowlerNamesOf(const Game& game) {
  std::vector<std::string> names;
  for (const Player& player : game.players) names.push_back(player.name);
  return names;
}

std::vector<std::int32_t> scoresOf(const Game& game) {
  std::vector<std::int32_t> scores;
  for (const Player& player : game.players) scores.push_back(player.total());
  return scores;
}

FinishedGame finishedGameOf(const Game& game) {
  FinishedGame finished{game.gameNumber, game.laneNumber, {}};
  std::vector<std::vector<Ball>> balls = game.ballsByPlayer();
  // The balls are moved out of the local list, which needs an entry for each player.
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    finished.bowlers.push_back({std::move(balls[i]), game.players[i].total()});
  }
  return finished;
}
