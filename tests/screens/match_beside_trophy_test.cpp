#include "screens/match_beside_trophy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Six places and two teams after the night's last game fit the trophy's 14
// rows, 46 columns each; a set score is in the table, never the best.
TEST(MatchBesideTrophy, SixPlacesAndTwoTeamsFitBesideTheTrophy) {
  NightSeries series;
  series.gameNumbers = {1, 2, 3};
  series.bowlers = {{"Ann", {150, 160, 170}, 63},
                    {"Dee", {140, 150, 160}, 72},
                    {"Bob", {180, 170, 160}, 36},
                    {"Eve", {165, 165, 165}, 49},
                    {"Zed(s)", {100, 110, 120}, 81}};
  MatchTable match;
  match.game = 3;
  match.teams = {{"Tigers", false, 450, 180, "0", "1", 1420, "0"},
                 {"Lions", false, 445, 211, "1", "3", 1901, "1"}};
  // The vacancy's 270 and 810 would be the best, were it a bowler.
  match.setPlaces = {{"vacancy", {120, 120, 120}, 150}};
  const std::vector<std::string> lines = matchBesideTrophy(series, match, 46);
  ASSERT_EQ(lines.size(), 13u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 46u) << line;
  EXPECT_EQ(lines[7], "vacancy   120  150   270   360   810");
  EXPECT_EQ(lines[8], "Game 3        Scr Hcp  Tot  Pt Series  Pt  Pts");
  EXPECT_EQ(lines[11], "Best game with handicap: Ann with 233 points");
  EXPECT_EQ(lines[12], "Best series with handicap: Ann with 669 points");
  EXPECT_EQ(matchTeamLine(match), " Tigers scored a total of 450 points, Lions 445 points.\n\n");
  match.teams[1].pending = true;
  EXPECT_EQ(matchTeamLine(match), " Tigers scored a total of 450 points.\n\n");
}

}  // namespace
