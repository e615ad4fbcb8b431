#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/night_series.h"

// A league night's series: its bowlers have handicaps.
bool isLeagueNight(const NightSeries& series);

// A bowler's game on the board with handicap, and their series so far
// without and with it.
std::int32_t handicapGame(const BowlerSeries& bowler);
std::int32_t handicapSeries(const BowlerSeries& bowler);

// The league table as the results screen of a league night shows it beside
// the trophy, each line at most `width` columns: a heading, the column heads,
// a line per bowler (the name right-aligned, the game on the board, its
// handicap and the game with it, and from the night's second game the series
// without and with handicap), a blank, and the best game with handicap and,
// from the second game, the best series with handicap (a tie names every
// bowler in it).
std::vector<std::string> handicapLines(const NightSeries& series, int width);
