#include "league/sheet_records.h"

#include "sheet/sheet_file.h"

SheetRecordsReading readSheetRecords(const std::string& path) {
  SheetRecordsReading reading;
  const SheetReading read = readSheetFile(path, [&reading](const SheetEntry& entry) {
    reading.records.add(entry.night, entry.bowler);
  });
  if (!read.done()) {
    // What was gathered before the fault is not a record to trust.
    reading.records = BowlerRecords{};
    reading.refusal = faultMessage(path, read);
    return reading;
  }
  reading.done = true;
  return reading;
}
