#pragma once

#include <string>

#include "sheet/standings_report.h"

// What `tenvale --standings FILE --league FILE` answers: the league's name and
// its bowlers' table from the score sheet, or one line for standard error.
StandingsReport leagueStandingsReport(const std::string& sheetPath, const std::string& leaguePath);
