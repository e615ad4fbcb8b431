#include "league/sheet_records.h"

#include "league/match_rows.h"
#include "sheet/sheet_file.h"

SheetRecordsReading readSheetRecords(const std::string& path, std::string_view leftOutNight) {
  SheetRecordsReading reading;
  const SheetReading read = readSheetFile(path, [&reading, leftOutNight](const SheetEntry& entry) {
    if (entry.match.empty()) {
      reading.records.add(entry.night, entry.bowler);
      return;
    }
    // A match's night is its date's, whatever runs it was bowled in.
    const std::string night = nightOfMatch(entry);
    if (night != leftOutNight) reading.records.add(night, entry.bowler);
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
