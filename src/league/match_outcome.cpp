/*
 * Scores one match night from whatever games are in so far. Each game is decided on its own once
 * both teams have it, and the series only when both have the full night. Points are kept in
 * halves, so a tie can be split without fractions.
 */
#include "league/match_outcome.h"

#include <algorithm>

std::array<HalfPoints, 2> pointsOf(std::int32_t first, std::int32_t second, std::int32_t points) {
  const HalfPoints all = halvesOf(points);
  if (first > second) return {all, 0};
  if (first < second) return {0, all};
  // The second share is what the first leaves, so the two always add up to `all`.
  return {all / 2, all - all / 2};
}

MatchOutcome matchOutcome(const MatchRules& rules, const MatchGames& match) {
  MatchOutcome outcome;
  std::int32_t last = 0;
  for (const auto& side : match.games) {
    for (const auto& [number, game] : side) {
      if (number >= 1 && number <= rules.games) last = std::max(last, number);
    }
  }
  std::array<std::int32_t, 2> gamesIn{};
  // A number neither team has below `last` still gets an entry, with both totals empty.
  for (std::int32_t number = 1; number <= last; ++number) {
    GameOutcome& game = outcome.games.emplace_back();
    game.game = number;
    for (std::size_t side = 0; side < 2; ++side) {
      const auto found = match.games[side].find(number);
      if (found == match.games[side].end()) continue;
      game.totals[side] = found->second;
      outcome.series[side].add(found->second.scratch, found->second.handicap);
      ++gamesIn[side];
    }
    if (!game.totals[0] || !game.totals[1]) continue;
    game.halves =
        pointsOf(game.totals[0]->withHandicap(), game.totals[1]->withHandicap(), rules.gamePoints);
    for (std::size_t side = 0; side < 2; ++side) outcome.halves[side] += (*game.halves)[side];
  }
  if (gamesIn[0] == rules.games && gamesIn[1] == rules.games) {
    outcome.seriesHalves = pointsOf(outcome.series[0].withHandicap(),
                                    outcome.series[1].withHandicap(), rules.seriesPoints);
    for (std::size_t side = 0; side < 2; ++side)
      outcome.halves[side] += (*outcome.seriesHalves)[side];
  }
  return outcome;
}
