/*
 * Plays whole matches between two teams and checks the points that matchOutcome gives, against
 * totals worked out by hand. Each side's roster, absences and bowled scores go through teamPlaces
 * and teamGameOf, which turn them into a scratch and a handicap total a game; matchOutcome then
 * compares the two sides' games and their series. Points are counted in halves, so that a tie can
 * be split without fractions. A smaller test covers how the halves are written out.
 */
#include "league/match_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "league/points.h"
#include "league/team_game.h"
#include "league/team_places.h"

namespace {

// A league of 90 % of 220, as the league file would rate its bowlers.
std::int32_t handicapOf(std::int32_t average) {
  // Whole-number arithmetic drops the fraction, and the order matters: Eve's (220 - 165) * 90 =
  // 4950 gives 49, whereas working out 90 / 100 first would give 0 for everyone. The averages used
  // here are all below 220, so no handicap is negative.
  return (220 - average) * 90 / 100;
}

// Sub is on neither roster and bowls only in an absent bowler's place. Kim is left out on purpose,
// to be a bowler without an average.
const std::map<std::string, std::int32_t> kAverages = {{"Ann", 150}, {"Bob", 180}, {"Cyd", 201},
                                                       {"Dee", 140}, {"Eve", 165}, {"Sub", 130}};

NightRating ratingOf(std::string_view bowler) {
  const auto found = kAverages.find(std::string(bowler));
  // An empty rating: no average and no handicap. An absent bowler rated so is scored as a vacancy.
  if (found == kAverages.end()) return {};
  return {found->second, handicapOf(found->second)};
}

// One team's night as a case states it; an absence without a second name has no substitute.
struct Side {
  Team team;
  std::vector<Absence> absences;
  // Each game's scores of those who bowl, in their places' order.
  std::vector<std::vector<std::int32_t>> games;
};

// Builds the places afresh for each game, because the bowled scores are written into them. Absent
// bowlers and vacancies keep the score teamPlaces gave them.
std::map<std::int32_t, TeamGame> gamesOf(const Side& side, const MatchRules& rules) {
  std::map<std::int32_t, TeamGame> games;
  for (std::size_t number = 0; number < side.games.size(); ++number) {
    std::vector<GameBowler> places =
        teamPlaces(side.team, rules, side.absences, ratingOf, handicapOf(rules.vacancyScore));
    // Counts only those who bowl, not the places: with Ann absent and the scores {200}, her place
    // is passed over and Bob gets the 200.
    std::size_t next = 0;
    for (GameBowler& place : places) {
      // A case with fewer scores than bowlers throws at this at() instead of reading past the end.
      if (bowlsOnTheLane(place)) place.score = side.games[number].at(next++);
    }
    // Games are numbered from 1, the vector from 0.
    games[static_cast<std::int32_t>(number) + 1] = teamGameOf(places, side.team.name);
  }
  return games;
}

struct MatchCase {
  std::string name;
  MatchRules rules;
  Side first;
  Side second;
  // Reckoned by hand from the league's rules.
  std::vector<TeamGame> firstGames;
  // May be shorter than the first side's list; the games beyond its end are those the second team
  // has not bowled.
  std::vector<TeamGame> secondGames;
  // One entry a game, the first side's halves before the second's; empty for a game still pending.
  std::vector<std::optional<std::array<HalfPoints, 2>>> gameHalves;
  // Empty when the series is not decided, as when a night has fewer games than the rules ask for.
  std::optional<std::array<HalfPoints, 2>> seriesHalves;
  // The games' halves and the series' added up: {2, 0}, {0, 2} and a series of {0, 2} make {2, 4},
  // which is one point against two.
  std::array<HalfPoints, 2> halves;
};

const Team kTigers{"Tigers", {"Ann", "Bob"}};
const Team kLions{"Lions", {"Dee", "Eve"}};

TEST(MatchOutcome, EachMatchGivesThePointsReckonedByHand) {
  // Two games, two places, a point a game and one for the series, 10 pins off an absent average,
  // 120 for a vacancy.
  const MatchRules two{2, 2, 1, 1, 10, 120};
  // In halves a game is worth 4 here and the series 6, so a tied game gives 2 to each side.
  const MatchRules twoAndThree{2, 2, 2, 3, 10, 120};
  // Handicaps: Ann 63, Bob 36, Dee 72, Eve 49, Sub 81, a vacancy (120) 90.
  const std::vector<MatchCase> cases = {
      {"the higher total with handicap takes each game and the series",
       two,
       {kTigers, {}, {{160, 170}, {150, 150}}},
       {kLions, {}, {{150, 150}, {160, 170}}},
       // Tigers 330+99=429, 300+99=399; Lions 300+121=421, 330+121=451.
       {{330, 99}, {300, 99}},
       {{300, 121}, {330, 121}},
       {std::array<HalfPoints, 2>{2, 0}, std::array<HalfPoints, 2>{0, 2}},
       // 828 against 872.
       std::array<HalfPoints, 2>{0, 2},
       {2, 4}},
      {"a tie splits the game's point and the series'",
       two,
       // 429 against 421+8: a tie; the series ties too.
       {kTigers, {}, {{160, 170}, {160, 170}}},
       {kLions, {}, {{150, 158}, {150, 158}}},
       {{330, 99}, {330, 99}},
       {{308, 121}, {308, 121}},
       {std::array<HalfPoints, 2>{1, 1}, std::array<HalfPoints, 2>{1, 1}},
       std::array<HalfPoints, 2>{1, 1},
       {3, 3}},
      {"an absent bowler scores the average less the penalty, plus the handicap",
       two,
       // Ann absent: 150 - 10 = 140 with 63; Bob bowls 200 and 100.
       {kTigers, {{"Ann", {}}}, {{200}, {100}}},
       {kLions, {}, {{150, 150}, {150, 150}}},
       // Tigers 340+99=439, 240+99=339; Lions 300+121=421 twice.
       {{340, 99}, {240, 99}},
       {{300, 121}, {300, 121}},
       {std::array<HalfPoints, 2>{2, 0}, std::array<HalfPoints, 2>{0, 2}},
       // 778 against 842.
       std::array<HalfPoints, 2>{0, 2},
       {2, 4}},
      {"a substitute bowls on their own average in the absent bowler's place",
       two,
       // Sub for Bob: handicap 81, so Tigers' is 63 + 81 = 144.
       {kTigers, {{"Bob", "Sub"}}, {{150, 130}, {150, 130}}},
       {kLions, {}, {{150, 150}, {150, 150}}},
       {{280, 144}, {280, 144}},
       {{300, 121}, {300, 121}},
       // 424 against 421 each game.
       {std::array<HalfPoints, 2>{2, 0}, std::array<HalfPoints, 2>{2, 0}},
       std::array<HalfPoints, 2>{2, 0},
       {6, 0}},
      {"a team short of its places bowls a vacancy; an absent bowler without an average scores as "
       "one",
       two,
       // Tigers of one bowler: Ann and a vacancy (120 with 90).
       {{"Tigers", {"Ann"}}, {}, {{200}, {100}}},
       // Kim has no average: absent, Kim scores 120 with 90 too.
       {{"Lions", {"Kim", "Dee"}}, {{"Kim", {}}}, {{150}, {150}}},
       {{320, 153}, {220, 153}},
       {{270, 162}, {270, 162}},
       // 473 against 432, then 373 against 432; 846 against 864.
       {std::array<HalfPoints, 2>{2, 0}, std::array<HalfPoints, 2>{0, 2}},
       std::array<HalfPoints, 2>{0, 2},
       {2, 4}},
      {"a night cut short has no series point",
       two,
       {kTigers, {}, {{200, 200}}},
       {kLions, {}, {{150, 150}}},
       {{400, 99}},
       {{300, 121}},
       {std::array<HalfPoints, 2>{2, 0}},
       std::nullopt,
       {2, 0}},
      {"a game the other team has not bowled yet is pending",
       two,
       {kTigers, {}, {{200, 200}, {100, 100}}},
       {kLions, {}, {{150, 150}}},
       {{400, 99}, {200, 99}},
       {{300, 121}},
       {std::array<HalfPoints, 2>{2, 0}, std::nullopt},
       std::nullopt,
       {2, 0}},
      {"two points a game and three for the series, a tie split",
       twoAndThree,
       {kTigers, {}, {{160, 170}, {150, 150}}},
       {kLions, {}, {{150, 158}, {160, 170}}},
       // 429 against 429; 399 against 451; the series 828 against 880.
       {{330, 99}, {300, 99}},
       {{308, 121}, {330, 121}},
       {std::array<HalfPoints, 2>{2, 2}, std::array<HalfPoints, 2>{0, 4}},
       std::array<HalfPoints, 2>{0, 6},
       {2, 12}},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    MatchGames match;
    match.games[0] = gamesOf(c.first, c.rules);
    match.games[1] = gamesOf(c.second, c.rules);
    const MatchOutcome outcome = matchOutcome(c.rules, match);
    // Must stop the test on a mismatch, since the loop below uses the same index for both lists.
    ASSERT_EQ(outcome.games.size(), c.gameHalves.size());
    for (std::size_t i = 0; i < outcome.games.size(); ++i) {
      const GameOutcome& game = outcome.games[i];
      EXPECT_EQ(game.game, static_cast<std::int32_t>(i) + 1);
      // In these cases the first side has bowled each game that is listed; only the second may
      // lack one.
      ASSERT_TRUE(game.totals[0]);
      EXPECT_EQ(*game.totals[0], c.firstGames[i]);
      if (i < c.secondGames.size()) {
        ASSERT_TRUE(game.totals[1]);
        EXPECT_EQ(*game.totals[1], c.secondGames[i]);
      } else {
        EXPECT_FALSE(game.totals[1]);
      }
      EXPECT_EQ(game.halves, c.gameHalves[i]);
    }
    EXPECT_EQ(outcome.seriesHalves, c.seriesHalves);
    EXPECT_EQ(outcome.halves, c.halves);
  }
}

TEST(MatchOutcome, GamesPastTheNightsLastAreNotItsGames) {
  // A night of a single game, though both sides hold a second.
  const MatchRules rules{1, 1, 1, 1, 10, 120};
  MatchGames match;
  match.games[0] = {{1, {100, 0}}, {2, {300, 0}}};
  match.games[1] = {{1, {90, 0}}, {2, {10, 0}}};
  const MatchOutcome outcome = matchOutcome(rules, match);
  ASSERT_EQ(outcome.games.size(), 1u);
  // Game 2 would make this 400, and its point would lift the halves below to 6. Left out, there
  // are 2 halves for the game and 2 for the series.
  EXPECT_EQ(outcome.series[0], (TeamGame{100, 0}));
  EXPECT_EQ(outcome.halves, (std::array<HalfPoints, 2>{4, 0}));
}

TEST(Points, HalvesAreShownAsTheTablesShowThem) {
  const std::vector<std::pair<HalfPoints, std::string>> cases = {
      {0, "0"}, {1, "0.5"}, {2, "1"}, {5, "2.5"}, {24, "12"}};
  for (const auto& [halves, text] : cases) EXPECT_EQ(pointsText(halves), text) << halves;
}

}  // namespace
