/*
 * Checks the tables shown beside the trophy when a night is also a match between two teams: the
 * bowlers' handicap table, the set places, the teams' results and the best lines, all from
 * matchBesideTrophy. The first test takes a full table that fits as it is and also reads the
 * sentence matchTeamLine makes. The second forces the layout to shrink and compares each line of
 * the result.
 */
#include "screens/match_beside_trophy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_operations.h"

namespace {

// Six places and two teams after the night's last game fit the trophy's 14
// rows, 46 columns each; a set score is in the table, never the best.
TEST(MatchBesideTrophy, SixPlacesAndTwoTeamsFitBesideTheTrophy) {
  NightSeries series;
  series.gameNumbers = {1, 2, 3};
  // Ann leads narrowly, so a slip in the sums would show: her last game is 170 + 63 = 233 against
  // Dee's 160 + 72 = 232, and her series 480 + 189 = 669 against 666.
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
  // Two rows of heads, six places, three rows for the teams and two best lines make 13.
  ASSERT_EQ(lines.size(), 13u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 46u) << line;
  // The set place follows the bowlers and is reckoned as they are: 120 + 150 = 270, and 360 + 3 *
  // 150 = 810.
  EXPECT_EQ(lines[7], "vacancy   120  150   270   360   810");
  EXPECT_EQ(lines[8], "Game 3        Scr Hcp  Tot  Pt Series  Pt  Pts");
  EXPECT_EQ(lines[11], "Best game with handicap: Ann with 233 points");
  EXPECT_EQ(lines[12], "Best series with handicap: Ann with 669 points");
  // The sentence gives the teams' scores without handicap, so 450 and not 450 + 180.
  EXPECT_EQ(matchTeamLine(match), " Tigers scored a total of 450 points, Lions 445 points.\n\n");
  // A pending team is left out of the sentence, though its 445 is still in the record.
  match.teams[1].pending = true;
  EXPECT_EQ(matchTeamLine(match), " Tigers scored a total of 450 points.\n\n");
}

// Where long names or wrapping best lines would pass the trophy's 46 columns
// or 14 rows, the tables are compacted: short heads for names with a mark,
// the heads over the game's and series' columns given up for the rows; no
// line is cut.
TEST(MatchBesideTrophy, LongNamesAndWrappingBestLinesAreCompactedNotCut) {
  // The fields are not in the order of the columns: the "3" is printed last, under Pts, after the
  // series 566 and its own point. The total is worked out, 220 + 63 = 283.
  const std::vector<TeamResult> teams = {{"Tigerstigers", false, 220, 63, "1", "3", 566, "1"},
                                         {"Lionslionsli", false, 170, 0, "0", "0", 340, "0"}};
  // With wide columns a row takes the name and 29 columns more, so a marked name of 19 would need
  // 48 and gets the short heads. Six-letter names fit, but "Best game with handicap: Sophie with
  // 190 points" is 47 columns and wraps; with both best lines wrapped there would be 15 rows, so
  // the upper row of heads goes. In the last case only the width is short, and both rows of heads
  // stay.
  const struct {
    const char* what;
    NightSeries series;
    std::vector<BowlerSeries> setPlaces;
    std::vector<std::string> lines;
  } cases[] = {
      {"a substitute and an absent bowler of 16 columns",
       {{1, 2},
        {{"Zzzzzzzzzzzzzzzz(s)", {30, 30}, 0},
         {"Dddddddddddddddd", {40, 40}, 0},
         {"Cccccccccccccccc", {50, 50}, 0},
         {"Eeeeeeeeeeeeeeee", {60, 60}, 0},
         {"Ffffffffffffffff", {70, 70}, 0}}},
       {{"Aaaaaaaaaaaaaaaa(a)", {140, 140}, 63}},
       {"             Bowler Scr Hcp Tot Scr Tot", "Zzzzzzzzzzzzzzzz(s)  30   0  30  60  60",
        "   Dddddddddddddddd  40   0  40  80  80", "   Cccccccccccccccc  50   0  50 100 100",
        "   Eeeeeeeeeeeeeeee  60   0  60 120 120", "   Ffffffffffffffff  70   0  70 140 140",
        "Aaaaaaaaaaaaaaaa(a) 140  63 203 280 406", "Game 2        Scr Hcp  Tot  Pt Series  Pt  Pts",
        "Tigerstigers  220  63  283   1    566   1    3",
        "Lionslionsli  170   0  170   0    340   0    0",
        "Best game with handicap: Ffffffffffffffff with", "70 points",
        "Best series with handicap: Ffffffffffffffff", "with 140 points"}},
      {"six places of six letters, the best of both wrapping",
       {{1, 2},
        {{"Sophie", {150, 150}, 40},
         {"Harold", {100, 100}, 30},
         {"Amelia", {110, 110}, 30},
         {"Bertie", {120, 120}, 30},
         {"Connor", {130, 130}, 30},
         {"Daniel", {140, 140}, 30}}},
       {},
       {"Bowler Score Hdcp Total Score Total", "Sophie   150   40   190   300   380",
        "Harold   100   30   130   200   260", "Amelia   110   30   140   220   280",
        "Bertie   120   30   150   240   300", "Connor   130   30   160   260   320",
        "Daniel   140   30   170   280   340", "Game 2        Scr Hcp  Tot  Pt Series  Pt  Pts",
        "Tigerstigers  220  63  283   1    566   1    3",
        "Lionslionsli  170   0  170   0    340   0    0",
        "Best game with handicap: Sophie with 190", "points",
        "Best series with handicap: Sophie with 380", "points"}},
      {"a substitute of 16 columns where the rows hold every line",
       {{1, 2}, {{"Zzzzzzzzzzzzzzzz(s)", {30, 30}, 0}, {"Ann", {150, 150}, 63}}},
       {},
       {"                    -- Game ---  Series", "             Bowler Scr Hcp Tot Scr Tot",
        "Zzzzzzzzzzzzzzzz(s)  30   0  30  60  60", "                Ann 150  63 213 300 426",
        "Game 2        Scr Hcp  Tot  Pt Series  Pt  Pts",
        "Tigerstigers  220  63  283   1    566   1    3",
        "Lionslionsli  170   0  170   0    340   0    0",
        "Best game with handicap: Ann with 213 points",
        "Best series with handicap: Ann with 426 points"}},
  };
  for (const auto& c : cases) {
    MatchTable match;
    match.game = 2;
    match.teams = teams;
    match.setPlaces = c.setPlaces;
    const std::vector<std::string> lines = matchBesideTrophy(c.series, match, 46);
    EXPECT_EQ(lines, c.lines) << c.what;
    // The first two cases use all 14 rows, so one more line anywhere would fail here.
    EXPECT_LE(lines.size(), 14u) << c.what;
    for (const std::string& line : lines)
      EXPECT_LE(columnWidth(line), 46) << c.what << ": " << line;
  }
}

}  // namespace
