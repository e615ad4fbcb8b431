#include "league/sheet_records.h"

#include "platform/shared_file.h"
#include "sheet/csv_text.h"
#include "sheet/sheet_entry.h"
#include "sheet/shown_text.h"

SheetRecordsReading readSheetRecords(const std::string& path) {
  SheetRecordsReading reading;
  const std::string named = quotedFileName(path);
  const FileBytes sheet = readWholeFile(path);
  if (!sheet.done) {
    reading.refusal =
        "tenvale: the score sheet " + named + " cannot be read: " + sheet.reason + "\n";
    return reading;
  }
  const CsvReading csv = readCsv(sheet.bytes);
  if (!csv.fault.empty()) {
    reading.refusal =
        "tenvale: " + named + ", line " + std::to_string(csv.faultLine) + ": " + csv.fault + "\n";
    return reading;
  }
  for (const CsvRecord& record : csv.records) {
    if (record.line == 1) continue;
    std::string fault;
    const SheetEntry entry = readEntry(record, fault);
    if (!fault.empty()) {
      reading.refusal =
          "tenvale: " + named + ", line " + std::to_string(record.line) + ": " + fault + "\n";
      return reading;
    }
    GameBowler bowler;
    bowler.name = entry.bowler;
    bowler.score = entry.score;
    reading.records.add(entry.started + "," + std::to_string(entry.lane), bowler);
  }
  reading.done = true;
  return reading;
}
