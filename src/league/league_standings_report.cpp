/*
 * Joins the league file and the score sheet into one printed report. The league is read first,
 * then the sheet's records, and the first refusal ends the work with its message and status 2. A
 * league with teams reads the sheet a second time for its match rows, so that pass can refuse too.
 */
#include "league/league_standings_report.h"

#include "league/bowler_standings.h"
#include "league/league_file.h"
#include "league/match_rows.h"
#include "league/sheet_records.h"
#include "league/team_standings_text.h"
#include "sheet/shown_text.h"

namespace {

constexpr int kStatusRefused = 2;

}  // namespace

StandingsReport leagueStandingsReport(const std::string& sheetPath, const std::string& leaguePath) {
  const LeagueReading league = readLeagueFile(leaguePath);
  if (!league.league) return {"", league.refusal, kStatusRefused};
  const SheetRecordsReading sheet = readSheetRecords(sheetPath);
  if (!sheet.done) return {"", sheet.refusal, kStatusRefused};
  // A league of teams: their table first.
  std::string teams;
  if (!league.league->teams.empty()) {
    const MatchRowsReading matches = readMatchRowsFile(sheetPath);
    if (!matches.done) return {"", matches.refusal, kStatusRefused};
    // The season only collects rows; the match rules and teams come in when its standings are
    // asked for.
    TeamSeason season;
    for (const TeamRow& row : matches.rows) season.add(row);
    teams = teamStandingsText(season.standings(league.league->match, league.league->teams)) + "\n";
  }
  // The league's name from its file: shown, never acted on.
  return {replacedText(league.league->name) + "\n" + teams +
              bowlerStandingsText(bowlerStandings(*league.league, sheet.records)),
          "", 0};
}
