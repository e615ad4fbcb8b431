/*
 * Feeds a sheet file's entries to a tally, then answers with the printed standings or, on a fault,
 * with only its message and the bad-usage status.
 */
#include "sheet/standings_report.h"

#include "platform/exit_status.h"
#include "sheet/sheet_file.h"
#include "sheet/standings.h"

StandingsReport standingsReport(const std::string& path) {
  StandingsTally tally;
  const SheetReading reading =
      readSheetFile(path, [&tally](const SheetEntry& entry) { tally.take(entry); });
  if (!reading.done()) return {"", faultMessage(path, reading), kExitBadUsage};
  return {standingsText(tally.standings()), "", kExitNormal};
}
