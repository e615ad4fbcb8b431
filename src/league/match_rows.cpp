/*
 * Picks the league match rows out of a score sheet and gives each match night its key.
 * `readMatchRowsFile` filters entries as the sheet is read and turns each into a `TeamRow`. Both
 * key functions end in `matchNightKey`, so keys made from entries and from rows agree.
 */
#include "league/match_rows.h"

#include "sheet/sheet_file.h"
#include "sheet/sheet_reading.h"

namespace {

std::string kindText(ScoreKind kind) {
  switch (kind) {
    case ScoreKind::Bowled:
      return "bowled";
    case ScoreKind::Absent:
      return "absent";
    case ScoreKind::Vacancy:
      return "vacancy";
    case ScoreKind::Substitute:
      return "substitute";
  }
  return "";
}

}  // namespace

std::string nightOfMatch(const SheetEntry& entry) {
  // The date its start's local time gives, as the row wrote it.
  return matchNightKey(std::string_view(entry.started).substr(0, 10), entry.match);
}

std::string matchNightKey(std::string_view date, std::string_view match) {
  std::string key(date);
  key += ' ';
  key += match;
  return key;
}

TeamRow teamRowOf(const SheetEntry& entry) {
  // Cut to the same ten characters as in `nightOfMatch`; a different length would break the match
  // between keys.
  return {entry.started.substr(0, 10),
          entry.match,
          entry.game,
          entry.bowler.team,
          entry.bowler.score,
          entry.bowler.handicap.value_or(0),
          entry.bowler.name,
          kindText(entry.bowler.kind)};
}

MatchRowsReading readMatchRowsFile(const std::string& path) {
  MatchRowsReading reading;
  const SheetReading read = readSheetFile(path, [&reading](const SheetEntry& entry) {
    if (!entry.match.empty() && !entry.bowler.team.empty())
      reading.rows.push_back(teamRowOf(entry));
  });
  // A sheet not made yet has no rows.
  if (!read.done() && read.faultLine != 0) {
    // Rows gathered before the faulty line are dropped, so a refused reading never carries part of
    // a sheet.
    reading.rows.clear();
    reading.refusal = faultMessage(path, read);
    return reading;
  }
  if (!read.done()) reading.rows.clear();
  reading.done = true;
  return reading;
}
