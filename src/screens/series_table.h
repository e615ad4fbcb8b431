#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/night_series.h"

// Each bowler's series: the total of the night's games and its average, the
// fraction dropped.
std::int32_t seriesTotal(const BowlerSeries& bowler);
std::int32_t seriesAverage(const BowlerSeries& bowler);
// How many games the bowler's series holds, and the night's: the earlier ones too.
std::int32_t seriesGameCount(const BowlerSeries& bowler);
std::int32_t nightGameCount(const NightSeries& series);

// The series as the results screen shows it beside the trophy, each line at
// most `width` columns: a heading, the column heads, a line per bowler (the
// name right-aligned, each game's score, the series total and the average),
// a blank, and the best series (a tie names every bowler in it), wrapped
// between names. Where the games do not all fit, the latest are shown.
std::vector<std::string> seriesLines(const NightSeries& series, int width);
