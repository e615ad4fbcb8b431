#include "league/league_standings_report.h"

#include "league/bowler_standings.h"
#include "league/league_file.h"
#include "league/sheet_records.h"
#include "sheet/shown_text.h"

namespace {

constexpr int kStatusRefused = 2;

}  // namespace

StandingsReport leagueStandingsReport(const std::string& sheetPath, const std::string& leaguePath) {
  const LeagueReading league = readLeagueFile(leaguePath);
  if (!league.league) return {"", league.refusal, kStatusRefused};
  const SheetRecordsReading sheet = readSheetRecords(sheetPath);
  if (!sheet.done) return {"", sheet.refusal, kStatusRefused};
  // The league's name from its file: shown, never acted on.
  return {replacedText(league.league->name) + "\n" +
              bowlerStandingsText(bowlerStandings(*league.league, sheet.records)),
          "", 0};
}
