#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the results screen of a league night shows of its bowlers' handicaps.
struct BowlerHandicapLine {
  std::string name;
  std::int32_t handicap = 0;          // the night's: fixed from its start
  std::vector<std::int32_t> scores;  // the night's games so far, this one the last
};

struct HandicapTable {
  std::int32_t gameNumber = 1;            // the game on the board
  std::vector<BowlerHandicapLine> bowlers;  // in registration order
};

// A bowler's game with handicap, and their series so far without and with it.
std::int32_t handicapGame(const BowlerHandicapLine& bowler);
std::int32_t scratchSeries(const BowlerHandicapLine& bowler);
std::int32_t handicapSeries(const BowlerHandicapLine& bowler);

// The table as the results screen shows it beside the trophy, each line at
// most `width` columns: a heading, the column heads, a line per bowler (the
// name right-aligned, the game, its handicap and the game with it, and from
// the night's second game the series without and with handicap), a blank,
// and the best game with handicap and, from the second game, the best series
// with handicap (a tie names every bowler in it).
std::vector<std::string> handicapLines(const HandicapTable& table, int width);
