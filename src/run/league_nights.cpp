#include "run/league_nights.h"

#include <utility>

#include "league/league_file.h"
#include "league/night_handicap.h"
#include "league/sheet_records.h"
#include "sheet/shown_text.h"

namespace {

// A night's identity; a game of a run that gave its night none is known by
// its start and lane, as the sheet's older rows are.
std::string nightOf(const FinishedGame& game) {
  if (!game.night.empty()) return game.night;
  return std::to_string(game.started.time_since_epoch().count()) + "," + std::to_string(game.lane);
}

}  // namespace

LeagueNightsOpening LeagueNights::open(const std::string& leaguePath,
                                       const std::optional<std::string>& sheetPath) {
  LeagueReading league = readLeagueFile(leaguePath);
  if (!league.league) return {std::nullopt, std::move(league.refusal)};
  BowlerRecords records;
  if (sheetPath) {
    SheetRecordsReading sheet = readSheetRecords(*sheetPath);
    if (!sheet.done) return {std::nullopt, std::move(sheet.refusal)};
    // Its rows have no column for the handicap a game was bowled with, and
    // rewriting a sheet to add one could lose it: a league keeps another.
    if (sheet.format == SheetFormat::First) {
      return {std::nullopt, "tenvale: the score sheet " + quotedFileName(*sheetPath) +
                                " is refused for a league: its header is the older one, without "
                                "the handicap column; it is never rewritten, so name a new file\n"};
    }
    records = std::move(sheet.records);
  }
  return {LeagueNights(std::move(*league.league), sheetPath, std::move(records)), ""};
}

std::vector<std::int32_t> LeagueNights::handicapsFor(const std::vector<std::string>& bowlers) {
  if (!sheetPath_) return nightHandicaps(league_, {}, bowlers);
  // Read again: another lane may have added its games to the sheet since.
  const SheetRecordsReading sheet = readSheetRecords(*sheetPath_);
  return nightHandicaps(league_, sheet.done ? sheet.records : known_, bowlers);
}

NightHandicap LeagueNights::ratingOf(std::string_view bowler, std::string_view night) {
  if (!sheetPath_) return nightHandicapOf(league_, {}, bowler);
  const SheetRecordsReading sheet = readSheetRecords(*sheetPath_, night);
  return nightHandicapOf(league_, sheet.done ? sheet.records : known_, bowler);
}

void LeagueNights::gameFinal(const FinishedGame& game) {
  if (!sheetPath_) return;
  for (const GameBowler& bowler : game.bowlers) known_.add(nightOf(game), bowler);
}
