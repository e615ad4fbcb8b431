#pragma once

#include <string>
#include <vector>

#include "screens/results_view.h"

namespace plain {

// A league night's results in lines: in a match each team's game, points and
// series; else each bowler's game and series with handicap. None elsewhere.
std::vector<std::string> leagueLines(const ResultsView& results);

}  // namespace plain
