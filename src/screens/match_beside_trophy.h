#pragma once

#include <string>
#include <vector>

#include "screens/match_table.h"
#include "screens/night_series.h"

// A league match's tables beside the trophy, within its 14 rows for six
// bowlers and two teams: the bowlers' handicap table without its heading
// (the match table's head names the game), the match table, then the best
// game and series with handicap. Where the best lines wrap so far that the
// rows would not hold them, the heads over the game's and the series'
// columns are left out.
std::vector<std::string> matchBesideTrophy(const NightSeries& series, const MatchTable& match,
                                           int width);

// The line under the winner's: each team's total where a lane's would stand;
// a team whose game is still to come is left out.
std::string matchTeamLine(const MatchTable& match);
