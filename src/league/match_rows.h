#pragma once

#include <string>
#include <vector>

#include "league/team_standings.h"

// The rows of a score sheet's league matches, or why it cannot give them.
struct MatchRowsReading {
  std::vector<TeamRow> rows;
  bool done = false;
  std::string refusal;  // one line with its line end, when not done
};

// The match rows of the sheet's text: those naming a team and a match. A
// sheet without the league's columns has none.
MatchRowsReading readMatchRows(const std::string& text, const std::string& path);
// The same of the sheet at `path`; a missing file has none.
MatchRowsReading readMatchRowsFile(const std::string& path);
