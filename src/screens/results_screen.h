#pragma once

#include "screens/results_view.h"

namespace screens {

// The scoreboard, the trophy (with the night's series beside it from the
// night's second game on), the winner or the tie, and the team's total; the
// text colour is left light grey.
void drawResults(const ResultsView& results);

}  // namespace screens
