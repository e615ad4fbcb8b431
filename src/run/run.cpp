#include "run/run.h"

#include <cstddef>
#include <utility>

void Run::beginNight(std::vector<std::string> bowlers,
                     std::chrono::system_clock::time_point started) {
  std::optional<std::vector<std::int32_t>> handicaps;
  if (nightHandicaps) handicaps = nightHandicaps(bowlers);
  nights.push_back({started, std::move(bowlers), {}, std::move(handicaps)});
}

void Run::addFinalGame(FinishedGame game) {
  if (nights.empty()) return;
  Night& night = nights.back();
  night.games.push_back(std::move(game));
  if (gameFinal) gameFinal(night.games.back());
}

NightSeries Run::seriesWith(std::int32_t gameNumber,
                            const std::vector<std::int32_t>& scores) const {
  NightSeries series;
  if (nights.empty()) return series;
  const Night& night = nights.back();
  for (const FinishedGame& game : night.games) series.gameNumbers.push_back(game.game);
  series.gameNumbers.push_back(gameNumber);
  for (std::size_t i = 0; i < night.bowlers.size() && i < scores.size(); ++i) {
    BowlerSeries& bowler = series.bowlers.emplace_back(BowlerSeries{night.bowlers[i], {}});
    for (const FinishedGame& game : night.games) bowler.scores.push_back(game.bowlers[i].score);
    bowler.scores.push_back(scores[i]);
    if (night.handicaps && i < night.handicaps->size()) bowler.handicap = (*night.handicaps)[i];
  }
  return series;
}
