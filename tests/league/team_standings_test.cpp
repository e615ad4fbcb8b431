#include "league/team_standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const MatchRules kRules{2, 2, 1, 1, 10, 120};
const std::vector<Team> kTeams = {
    {"Tigers", {"Ann", "Bob"}}, {"Lions", {"Dee", "Eve"}}, {"Bears", {"Gil", "Hal"}}};

// Two places of a team's game, its scratch and handicap split between them.
std::vector<TeamRow> game(const std::string& date, const std::string& match, std::int32_t number,
                          const std::string& team, std::int32_t scratch, std::int32_t handicap) {
  return {{date, match, number, team, scratch / 2, handicap / 2},
          {date, match, number, team, scratch - scratch / 2, handicap - handicap / 2}};
}

std::vector<TeamStanding> standingsOf(const std::vector<std::vector<TeamRow>>& games) {
  TeamSeason season;
  for (const auto& rows : games) {
    for (const TeamRow& row : rows) season.add(row);
  }
  return season.standings(kRules, kTeams);
}

TEST(TeamStandings, ASeasonGivesThePointsPinsAndHighsReckonedByHand) {
  const std::vector<TeamStanding> table = standingsOf({
      // Night 1, Tigers v Lions: Tigers 400+100=500 and 380+100=480 against
      // Lions 390+90=480 and 400+90=490: a game each, Tigers the series (980-970).
      game("2027-01-05", "Tigers v Lions", 1, "Tigers", 400, 100),
      game("2027-01-05", "Tigers v Lions", 1, "Lions", 390, 90),
      game("2027-01-05", "Tigers v Lions", 2, "Lions", 400, 90),
      game("2027-01-05", "Tigers v Lions", 2, "Tigers", 380, 100),
      // Night 2, Bears v Tigers: both games tie at 450; the series too.
      game("2027-01-12", "Bears v Tigers", 1, "Bears", 350, 100),
      game("2027-01-12", "Bears v Tigers", 1, "Tigers", 350, 100),
      game("2027-01-12", "Bears v Tigers", 2, "Tigers", 360, 90),
      game("2027-01-12", "Bears v Tigers", 2, "Bears", 370, 80),
      // Night 2, Lions v Eagles: the Eagles' lane never wrote; no points.
      game("2027-01-12", "Lions v Eagles", 1, "Lions", 500, 0),
  });
  // Tigers 1+1 + 1.5 = 3.5 won, 1 + 1.5 = 2.5 lost; Bears 1.5 won, 1.5 lost;
  // Lions 1 won, 2 lost.
  const std::vector<TeamStanding> expected = {
      {"Tigers", 1, false, 7, 5, 400 + 380 + 350 + 360, 500 + 480 + 450 + 450, 400, 500, 780, 980},
      {"Bears", 2, false, 3, 3, 720, 900, 370, 450, 720, 900},
      {"Lions", 3, false, 2, 4, 390 + 400 + 500, 480 + 490 + 500, 500, 500, 790, 970},
  };
  EXPECT_EQ(table, expected);
}

TEST(TeamStandings, ATieSharesItsPlace) {
  const std::vector<TeamStanding> table = standingsOf({
      game("2027-01-05", "Tigers v Lions", 1, "Tigers", 400, 100),
      game("2027-01-05", "Tigers v Lions", 1, "Lions", 400, 100),
  });
  ASSERT_EQ(table.size(), 3u);
  // Half a point each; the Bears have none.
  EXPECT_EQ(table[0].team, "Lions");
  EXPECT_EQ(table[0].place, 1);
  EXPECT_TRUE(table[0].tied);
  EXPECT_EQ(table[1].team, "Tigers");
  EXPECT_EQ(table[1].place, 1);
  EXPECT_TRUE(table[1].tied);
  EXPECT_EQ(table[2].team, "Bears");
  EXPECT_EQ(table[2].place, 3);
  EXPECT_FALSE(table[2].tied);
}

}  // namespace
