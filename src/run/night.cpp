/*
 * Keeps a night's series in bounded memory: final scores go in game by game, and the oldest are
 * folded into a total for each bowler. The series on show is put together from those totals, the
 * newest scores kept and the unfinished game on the board.
 */
#include "run/night.h"

#include <algorithm>
#include <cstddef>

void Night::addScores(const FinishedGame& game) {
  scores.resize(bowlers.size());
  earlierTotals.resize(bowlers.size());
  ++finalGames;
  gameNumbers.push_back(game.game);
  for (std::size_t i = 0; i < bowlers.size(); ++i) {
    // A bowler the game has no entry for gets 0, so that each row stays as long as gameNumbers and
    // one index means the same game in both.
    scores[i].push_back(i < game.bowlers.size() ? game.bowlers[i].score : 0);
  }
  // Dropped in halves, so that each game moves a score once on average.
  if (gameNumbers.size() < 2 * kSeriesGamesKept) return;
  const auto dropped = static_cast<std::ptrdiff_t>(gameNumbers.size() - kSeriesGamesKept);
  gameNumbers.erase(gameNumbers.begin(), gameNumbers.begin() + dropped);
  // The dropped scores must join the totals before they are erased, or the bowler's night total
  // would lose them.
  for (std::size_t i = 0; i < bowlers.size(); ++i) {
    for (auto score = scores[i].begin(); score != scores[i].begin() + dropped; ++score) {
      earlierTotals[i] += *score;
    }
    scores[i].erase(scores[i].begin(), scores[i].begin() + dropped);
  }
}

NightSeries Night::seriesWith(std::int32_t gameNumber,
                              const std::vector<std::int32_t>& boardScores) const {
  // The board's game and the newest final ones before it: as many as the
  // series can ever show.
  const std::size_t kept = std::min(gameNumbers.size(), kSeriesGamesKept - 1);
  const std::size_t first = gameNumbers.size() - kept;
  NightSeries series;
  // Counts both the games already folded into the totals and the stored ones before `first`.
  series.earlierGames = finalGames - static_cast<std::int32_t>(kept);
  series.gameNumbers.assign(gameNumbers.begin() + static_cast<std::ptrdiff_t>(first),
                            gameNumbers.end());
  series.gameNumbers.push_back(gameNumber);
  for (std::size_t i = 0; i < bowlers.size() && i < boardScores.size(); ++i) {
    BowlerSeries& bowler = series.bowlers.emplace_back();
    bowler.name = bowlers[i];
    bowler.earlierGames = series.earlierGames;
    // Before the night's first final game there are no rows yet, and the series holds the board's
    // score alone.
    if (i < scores.size()) {
      bowler.scores.assign(scores[i].begin() + static_cast<std::ptrdiff_t>(first), scores[i].end());
      bowler.earlierTotal = earlierTotals[i];
      for (std::size_t g = 0; g < first; ++g) bowler.earlierTotal += scores[i][g];
    }
    bowler.scores.push_back(boardScores[i]);
    if (handicaps && i < handicaps->size()) bowler.handicap = (*handicaps)[i];
  }
  return series;
}
