#include "sheet/standings_report.h"

#include "platform/exit_status.h"
#include "platform/shared_file.h"
#include "sheet/shown_text.h"
#include "sheet/standings.h"

StandingsReport standingsReport(const std::string& path) {
  const std::string named = quotedFileName(path);
  const FileBytes sheet = readWholeFile(path);
  if (!sheet.done) {
    return {"", "tenvale: the score sheet " + named + " cannot be read: " + sheet.reason + "\n",
            kExitBadUsage};
  }
  const StandingsReading reading = readStandings(sheet.bytes);
  if (!reading.fault.empty()) {
    return {"",
            "tenvale: " + named + ", line " + std::to_string(reading.faultLine) + ": " +
                reading.fault + "\n",
            kExitBadUsage};
  }
  return {standingsText(reading.standings), "", kExitNormal};
}
