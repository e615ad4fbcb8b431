#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/team_standings.h"
#include "sheet/sheet_entry.h"

// The rows of a score sheet's league matches, or why it cannot give them.
struct MatchRowsReading {
  std::vector<TeamRow> rows;
  bool done = false;
  std::string refusal;  // one line with its line end, when not done
};

// A match night is one match's games on one date, whatever runs and lanes
// they were bowled in: its key in the sheet.
std::string nightOfMatch(const SheetEntry& entry);
// The same key from a night's date (as the rows give it) and its match's name.
std::string matchNightKey(std::string_view date, std::string_view match);
// The place a match row gives.
TeamRow teamRowOf(const SheetEntry& entry);

// The match rows of the sheet at `path`, read through the store in one pass:
// those naming a team and a match. A file that cannot be read (one not made
// yet) has none; a row the sheet cannot hold refuses the reading.
MatchRowsReading readMatchRowsFile(const std::string& path);
