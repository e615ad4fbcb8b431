#include "sheet/standings_report.h"

#include "sheet/sheet_file.h"
#include "sheet/standings.h"

namespace {

constexpr int kStatusRefused = 2;

}  // namespace

StandingsReport standingsReport(const std::string& path) {
  StandingsTally tally;
  const SheetReading reading =
      readSheetFile(path, [&tally](const SheetEntry& entry) { tally.take(entry); });
  if (!reading.done()) return {"", faultMessage(path, reading), kStatusRefused};
  return {standingsText(tally.standings()), "", 0};
}
