/*
 * Checks how teamPlaces fills a team's places for a game: who stands in each, of what kind, and
 * with which score and handicap before a ball is bowled.
 */
#include "league/team_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

NightRating ratingOf(std::string_view bowler) {
  if (bowler == "Ann") return {150, 63};
  if (bowler == "New") return {};  // bowls their first night without handicap
  if (bowler == "Sub") return {130, 81};
  return {};
}

TEST(TeamPlaces, EachPlaceHasItsKindScoreAndHandicap) {
  // Four places for a roster of three, so the last one becomes a vacancy.
  const MatchRules rules{3, 4, 1, 1, 10, 120};
  const Team team{"Tigers", {"Ann", "New", "Bob"}};
  const std::vector<GameBowler> places =
      teamPlaces(team, rules, {{"New", "Sub"}, {"Bob", {}}, {"Ann", {}}}, ratingOf, 90);
  // In the roster's order, not that of the absences. Ann scores 150 - 10 = 140 and keeps her
  // handicap; Sub starts at 0, still to bowl, and the last field names the bowler replaced.
  const std::vector<GameBowler> expected = {
      {"Ann", {}, 140, 63, "Tigers", ScoreKind::Absent, ""},
      {"Sub", {}, 0, 81, "Tigers", ScoreKind::Substitute, "New"},
      // No average: scored as a vacancy.
      {"Bob", {}, 120, 90, "Tigers", ScoreKind::Absent, ""},
      {"vacancy", {}, 120, 90, "Tigers", ScoreKind::Vacancy, ""},
  };
  EXPECT_EQ(places, expected);
  EXPECT_FALSE(bowlsOnTheLane(places[0]));
  EXPECT_TRUE(bowlsOnTheLane(places[1]));
  EXPECT_FALSE(bowlsOnTheLane(places[3]));
}

TEST(TeamPlaces, ThoseHereBowlOnTheirOwnHandicap) {
  const MatchRules rules{3, 2, 1, 1, 10, 120};
  const std::vector<GameBowler> places =
      teamPlaces({"Tigers", {"Ann", "New"}}, rules, {}, ratingOf, std::nullopt);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].handicap, 63);
  // Without a rating the handicap stays empty rather than 0.
  EXPECT_EQ(places[1].handicap, std::nullopt);
  EXPECT_EQ(places[1].kind, ScoreKind::Bowled);
}

}  // namespace
