#include "league/sheet_records.h"

#include "league/match_rows.h"
#include "sheet/sheet_file.h"

SheetRecordsReading readSheetRecords(const std::string& path) {
  SheetRecordsReading reading;
  const SheetReading read = readSheetFile(path, [&reading](const SheetEntry& entry) {
    // A match's night is its date's, whatever runs it was bowled in.
    reading.records.add(entry.match.empty() ? entry.night : nightOfMatch(entry), entry.bowler);
  });
  if (!read.done()) {
    // What was gathered before the fault is not a record to trust.
    reading.records = BowlerRecords{};
    reading.refusal = faultMessage(path, read);
    return reading;
  }
  reading.done = true;
  reading.format = read.form.format;
  return reading;
}
