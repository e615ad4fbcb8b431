#pragma once

#include <string>
#include <vector>

#include "league/team_standings.h"

// The team table as `--standings` prints it: a heading, the column heads and
// a line per team; a place teams share is marked "=" on each of them.
std::string teamStandingsText(const std::vector<TeamStanding>& table);
