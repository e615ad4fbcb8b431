/*
 * Starts a night, hands it each final game and asks it for the series. Without a night, a game is
 * dropped untold and the series is empty.
 */
#include "run/run.h"

#include <cstddef>
#include <utility>

#include "sheet/night_identity.h"

void Run::beginNight(std::vector<std::string> bowlers,
                     std::chrono::system_clock::time_point started) {
  Night next;
  next.identity = newNightIdentity();
  next.started = started;
  // Asked before the names are moved into the night, which would leave none to ask about.
  if (nightHandicaps) next.handicaps = nightHandicaps(bowlers);
  next.bowlers = std::move(bowlers);
  night = std::move(next);
}

void Run::addFinalGame(const FinishedGame& game) {
  if (!night) return;
  night->addScores(game);
  if (gameFinal) gameFinal(game);
}

NightSeries Run::seriesWith(std::int32_t gameNumber,
                            const std::vector<std::int32_t>& scores) const {
  if (!night) return {};
  return night->seriesWith(gameNumber, scores);
}
