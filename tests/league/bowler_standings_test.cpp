#include "league/bowler_standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league_fixtures.h"

namespace {

TEST(BowlerStandings, EachBowlersAverageNextHandicapAndHighsScratchAndWithHandicap) {
  League league = tuesdayLeague();
  league.bowlers = {{"Ann", 150}, {"Dee", 120}, {"Eve", std::nullopt}};
  BowlerRecords records;
  // Ann, two games on her entering average (handicap 63): 150 + 180.
  records.add("n1", bowled("Ann", 150, 63));
  records.add("n1", bowled("Ann", 180, 63));
  // Bob, not in the file: three games, 200 + 210 + 190 at 0 then 20 + 0 + 0.
  records.add("n1", bowled("Bob", 200, 0));
  records.add("n2", bowled("Bob", 210, 20));
  records.add("n2", bowled("Bob", 190, 20));
  const std::vector<BowlerStanding> standings = bowlerStandings(league, records);
  const std::vector<BowlerStanding> expected = {
      // 600 / 3 = 200: (220 - 200) x 90% = 18. Best night 400, with handicap 440.
      {"Bob", 3, 600, 200, 18, 210, 230, 400, 440},
      // 330 / 2 = 165, but two games of three: still her entering 150, 63.
      {"Ann", 2, 330, 165, 63, 180, 243, 330, 456},
      // No games yet: the entering average's handicap, or none.
      {"Dee", 0, 0, std::nullopt, 90, 0, 0, 0, 0},
      {"Eve", 0, 0, std::nullopt, 0, 0, 0, 0, 0},
  };
  EXPECT_EQ(standings, expected);
}

TEST(BowlerStandings, ColumnsWidenToTheirWidestValueAndNamesAreShownNotActedOn) {
  const std::vector<BowlerStanding> standings = {
      {"Sixteen-columns!", 1234, 234567, 190, -12, 300, 288, 12345, 12000},
      {"\x1b[2J", 0, 0, std::nullopt, 0, 0, 0, 0, 0},
  };
  EXPECT_EQ(
      bowlerStandingsText(standings),
      "Bowlers: next night's handicap; high game and series, scratch and +Hcp\n"
      "Bowler            Games    Pins  Average  Handicap  Game  +Hcp  Series   +Hcp\n"
      "Sixteen-columns!   1234  234567      190       -12   300   288   12345  12000\n"
      "\xEF\xBF\xBD[2J                  0       0        -         0     0     0       0      "
      "0\n");
}

}  // namespace
