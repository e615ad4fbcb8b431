#pragma once

#include <string>
#include <string_view>

#include "league/bowler_records.h"
#include "sheet/sheet_columns.h"

// The bowlers' records as a score sheet holds them, or why it cannot give them.
struct SheetRecordsReading {
  BowlerRecords records;
  bool done = false;
  std::string refusal;  // one line with its line end, when not done
  // As its header shows; the league's for an empty sheet.
  SheetFormat format = SheetFormat::League;
};

// Reads the score sheet at `path` in one pass, leaving out the rows of the
// match night keyed `leftOutNight` (as nightOfMatch gives it), if any: a night
// that goes on after a restart is reckoned as it stood at its start.
SheetRecordsReading readSheetRecords(const std::string& path, std::string_view leftOutNight = {});
