#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "console/console_session.h"
#include "league/handicap_rule.h"
#include "league/league_standings_report.h"
#include "league/match_rows.h"
#include "platform/command_line_arguments.h"
#include "platform/interrupted_exit.h"
#include "platform/screen_reader.h"
#include "run/application.h"
#include "run/league_nights.h"
#include "run/match_night.h"
#include "screens/plain/plain_presentation.h"
#include "sheet/game_store.h"
#include "sheet/local_time.h"
#include "sheet/score_sheet.h"
#include "sheet/standings_report.h"

namespace {

// Text that never reached its reader (a full disk, a closed pipe) is no success.
bool printed(const std::string& text) {
  // fputs may only fill the stream's buffer, so the flush is what brings out a failed write while
  // the exit status can still reflect it.
  return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

// --help, --version or a refusal: a text and a status, no game.
int answerCommandLine(const CommandLine& commandLine) {
  if (commandLine.request == CommandLineRequest::Refused) {
    std::fputs(refusalText(commandLine).c_str(), stderr);
    return kExitBadUsage;
  }
  // Whatever is neither Refused nor Help gets the version text, so a new kind of request needs its
  // own case before this point.
  const std::string text =
      commandLine.request == CommandLineRequest::Help ? usageText() : versionText();
  return printed(text) ? kExitNormal : kExitOutputFailed;
}

int printStandings(const std::string& path, const std::optional<std::string>& leaguePath) {
  const StandingsReport report =
      leaguePath ? leagueStandingsReport(path, *leaguePath) : standingsReport(path);
  if (report.status != kExitNormal) {
    std::fputs(report.error.c_str(), stderr);
    return report.status;
  }
  return printed(report.standings) ? kExitNormal : kExitOutputFailed;
}

// Today's date as the sheet's rows give the dates of their nights.
std::string today() {
  return localTimeText(std::chrono::system_clock::now()).substr(0, 10);
}

// In a league of teams, the match this lane plays.
std::shared_ptr<MatchNight> matchOf(LeagueNights& league, const CommandLine& commandLine) {
  const League& rules = league.league();
  MatchSources sources;
  sources.ratingOf = [&league](std::string_view bowler, std::string_view night) {
    const NightHandicap rating = league.ratingOf(bowler, night);
    return NightRating{rating.average, rating.handicap};
  };
  sources.vacancyHandicap =
      rules.handicap ? handicapFor(*rules.handicap, rules.match.vacancyScore) : 0;
  if (commandLine.sheetPath) {
    sources.sheetRows = [path = *commandLine.sheetPath]() { return readMatchRowsFile(path).rows; };
  }
  sources.today = today;
  return std::make_shared<MatchNight>(rules, commandLine.teams, commandLine.laneTeam,
                                      std::move(sources));
}

int play(const CommandLine& commandLine) {
  const bool plain = commandLine.plain || screenReaderAsksForLines();
  const std::optional<std::string>& sheetPath = commandLine.sheetPath;
  const std::optional<std::string>& leaguePath = commandLine.leaguePath;
  // The store the final games go to: the CSV score sheet, its one form yet.
  std::unique_ptr<GameStore> store;
  if (sheetPath) {
    // Refused before the console is touched: no game, the file as it was.
    SheetOpening opening = ScoreSheet::open(*sheetPath);
    if (!opening.sheet) {
      std::fputs(opening.refusal.c_str(), stderr);
      return kExitBadUsage;
    }
    store = std::make_unique<ScoreSheet>(std::move(*opening.sheet));
  }
  std::optional<LeagueNights> league;
  if (leaguePath) {
    LeagueNightsOpening opening = LeagueNights::open(*leaguePath, sheetPath);
    if (!opening.nights) {
      std::fputs(opening.refusal.c_str(), stderr);
      return kExitBadUsage;
    }
    league = std::move(opening.nights);
  }
  if (commandLine.teams && (!league || league->league().teams.empty())) {
    std::fputs("tenvale: --teams needs --league FILE, a league with teams\n", stderr);
    return kExitBadUsage;
  }
  std::shared_ptr<MatchNight> match;
  if (league && !league->league().teams.empty()) {
    match = matchOf(*league, commandLine);
    const std::string refusal = match->refusalAtStart();
    if (!refusal.empty()) {
      std::fputs(refusal.c_str(), stderr);
      return kExitBadUsage;
    }
  }
  Run::NightHandicaps handicaps;
  if (league) {
    handicaps = [&league](const std::vector<std::string>& bowlers) {
      return league->handicapsFor(bowlers);
    };
  }
  // An interrupt that ends the run still leaves the games the store could
  // not keep on standard error, rows and all.
  setWordsBeforeInterruptedExit([&store]() -> std::string {
    return store && !store->allWritten() ? store->unwrittenReport() : std::string();
  });
  startConsoleSession(plain);
  playWholeRun(
      [&store, &league](const FinishedGame& game) {
        if (store) store->append(game);
        if (league) league->gameFinal(game);
      },
      std::move(handicaps), std::move(match), commandLine.lane,
      plain ? std::make_shared<PlainPresentation>() : nullptr);
  endConsoleSession();
  if (store && !store->allWritten()) {
    std::fputs(store->unwrittenReport().c_str(), stderr);
    return kExitOutputFailed;
  }
  return kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = readCommandLine(commandLineArguments(argc, argv));
  switch (commandLine.request) {
    case CommandLineRequest::Play:
      return play(commandLine);
    case CommandLineRequest::Standings:
      return printStandings(*commandLine.sheetPath, commandLine.leaguePath);
    default:
      return answerCommandLine(commandLine);
  }
}
