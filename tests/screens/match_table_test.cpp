/*
 * Checks the text lines that matchTableLines lays out for a match. Each case pairs a table, given
 * as a game number and its teams' results, with the exact lines expected. One loop compares the
 * two and holds each line to 46 characters.
 */
#include "screens/match_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MatchTable, EachTeamsGamePointsAndSeriesStandInTheirColumns) {
  struct TableCase {
    std::string name;
    MatchTable table;
    std::vector<std::string> lines;
  };
  // Scratch pins and handicap are given apart and Tot is their sum, so 612 and 189 must come out
  // as 801. With nullopt for the series, the header has no Series column and a single Pt.
  const TeamResult tigers{"Tigers", false, 612, 189, "1", "3", std::nullopt, ""};
  const TeamResult lions{"Lions", false, 598, 201, "0", "1", std::nullopt, ""};
  const std::vector<TableCase> cases = {
      {"no match, no table", {3, {}}, {}},
      {"a game decided",
       {2, {tigers, lions}},
       {"Game 2        Scr Hcp  Tot  Pt  Pts",  //
        "Tigers        612 189  801   1    3",  //
        "Lions         598 201  799   0    1"}},
      {"the other lane's game still to come",
       {1, {tigers, {"WildCats1234", true, 0, 0, "", "0", std::nullopt, ""}}},
       {"Game 1        Scr Hcp  Tot  Pt  Pts",  //
        "Tigers        612 189  801   1    3",  //
        "WildCats1234       pending        0"}},
      {"the night's last game, with the series; six bowlers' pins fit",
       {3,
        {{"Tigers", false, 1800, 480, "0.5", "10.5", 12345, "1"},
         {"Lions", false, 1800, 480, "0.5", "2.5", 2368, "0"}}},
       {"Game 3        Scr Hcp  Tot  Pt Series  Pt  Pts",  //
        "Tigers       1800 480 2280 0.5  12345   1 10.5",  //
        "Lions        1800 480 2280 0.5   2368   0  2.5"}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = matchTableLines(c.table);
    EXPECT_EQ(lines, c.lines);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 46u) << line;
  }
}

}  // namespace
