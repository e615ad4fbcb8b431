/*
 * Wires a game to the run that records it, and plays both through from registration to the last
 * turn. The game calls out through hooks set in the constructor: a registration begins a night, a
 * final game is turned into a record and added to the run, and the night's series is asked for. A
 * match, when one is given, adds its own hooks and completes each record before the run gets it.
 */
#include "run/application.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "console/prompts.h"

namespace {

// What the run keeps of the game on the board.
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

FinishedGame finishedGameOf(const Night& night, const Game& game) {
  FinishedGame finished;
  finished.night = night.identity;
  finished.started = night.started;
  finished.lane = game.laneNumber;
  finished.game = game.gameNumber;
  std::vector<std::vector<Ball>> balls = game.ballsByPlayer();
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    GameBowler& bowler = finished.bowlers.emplace_back();
    bowler.name = game.players[i].name;
    bowler.balls = std::move(balls[i]);
    bowler.score = game.players[i].total();
    // Handicaps are matched to players by position; a player past the end of the list keeps the
    // record's default.
    if (night.handicaps && i < night.handicaps->size()) bowler.handicap = (*night.handicaps)[i];
  }
  return finished;
}

}  // namespace

Application::Application() {
  game_.hooks.registered = [this](const Game& game) {
    run_.beginNight(bowlerNamesOf(game), std::chrono::system_clock::now());
  };
  game_.hooks.gameFinal = [this](const Game& game) {
    if (!run_.night) return;
    FinishedGame finished = finishedGameOf(*run_.night, game);
    // The match fills in the teams and the set places and keeps its own copy first, so that the
    // run is given the completed record.
    if (match_) {
      match_->completeGame(finished);
      match_->gameFinal(finished);
    }
    run_.addFinalGame(finished);
  };
  game_.hooks.series = [this](const Game& game) {
    return run_.seriesWith(game.gameNumber, scoresOf(game));
  };
}

void Application::onMatch(std::shared_ptr<MatchNight> match) {
  match_ = std::move(match);
  // Without a match the hooks below stay unset. With one, the callback given to onNightHandicaps
  // is replaced, so playWholeRun calls onMatch after it.
  if (!match_) return;
  game_.hooks.lineup = match_;
  // The places' handicaps, which a night that goes on after a restart keeps.
  run_.nightHandicaps = [this](const std::vector<std::string>& bowlers) {
    return match_->handicapsOf(bowlers);
  };
  game_.hooks.nightOver = [this](const Game& game) { return match_->nightOver(game.gameNumber); };
  game_.hooks.leagueTables = [this](const Game& game, ResultsView& results) {
    // The table is built first because addPlacesToSeries then appends to it the places nobody
    // bowls.
    results.match = match_->tableFor(game.gameNumber, bowlerNamesOf(game), scoresOf(game));
    match_->addPlacesToSeries(results.series, results.match);
  };
}

void Application::initialize() {
  registered_ = game_.setup();
  initialized_ = true;
}

void Application::run() {
  // The flag is not cleared when the turns end, so a second call returns at once.
  if (running_) return;
  running_ = true;
  if (!registered_) return;
  while (game_.advanceTurn() && running_) {
  }
}

Application::~Application() {
  if (initialized_) {
    initialized_ = false;
    running_ = false;
  }
}

RunOutcome playWholeRun(Run::GameFinal gameFinal, Run::NightHandicaps nightHandicaps,
                        std::shared_ptr<MatchNight> match, std::int32_t lane,
                        std::shared_ptr<Presentation> presentation) {
  RunOutcome outcome;
  {
    Application application;
    application.onGameFinal(std::move(gameFinal));
    application.onNightHandicaps(std::move(nightHandicaps));
    application.onMatch(std::move(match));
    application.onLane(lane);
    if (presentation) application.showThrough(std::move(presentation));
    application.initialize();
    application.run();
    outcome.game = application.game();
    // They reach into the application, which ends here.
    outcome.game.hooks = {};
    outcome.run = application.theRun();
  }
  outcome.inputEnded = inputEnded();
  // The shell's prompt, or the next run's text, starts on its own line.
  if (outcome.inputEnded) std::cout << '\n';
  return outcome;
}
