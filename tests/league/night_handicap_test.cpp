/*
 * Checks which average a bowler takes into a night and the handicap that follows from it, and what
 * BowlerRecords keeps of the games behind that average. Rows are added to the records one by one
 * under a night's key, and nightHandicapOf weighs them against the entering averages of the league
 * from the fixtures. Averages and handicaps both drop their fractions.
 */
#include "league/night_handicap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league_fixtures.h"

namespace {

TEST(NightHandicap, TheEnteringAverageStandsUntilTheBowlersOwnIsEstablished) {
  // With two games of three, Ann's own average would already be 200 and her handicap 18; the
  // expected 150 and 63 show that it does not count yet. Four games give 803 / 4 = 200.75, so 200.
  const struct {
    const char* what;
    std::vector<std::int32_t> games;  // Ann's, on the store before the night
    std::int32_t establishedAfter;
    std::optional<std::int32_t> average;
    std::int32_t handicap;
  } cases[] = {
      // (220 - 150) x 90% = 63.
      {"no games yet", {}, 3, 150, 63},
      {"two games of three", {200, 201}, 3, 150, 63},
      // 603 / 3 = 201: (220 - 201) x 90% = 17.1.
      {"the third game establishes her own", {200, 201, 202}, 3, 201, 17},
      {"own average, fraction dropped", {200, 201, 202, 200}, 3, 200, 18},
      {"established after none: the entering one only with no game", {}, 0, 150, 63},
      {"established after none: her own from the first game", {180}, 0, 180, 36},
  };
  for (const auto& example : cases) {
    League league = tuesdayLeague();
    league.establishedAfter = example.establishedAfter;
    BowlerRecords records;
    for (const std::int32_t score : example.games) records.add("night 1", bowled("Ann", score, 63));
    const NightHandicap night = nightHandicapOf(league, records, "Ann");
    EXPECT_EQ(night, (NightHandicap{example.average, example.handicap})) << example.what;
  }
}

TEST(NightHandicap, ABowlerWithNeitherAverageBowlsWithoutHandicapAndTheirFirstNightEstablishesIt) {
  const League league = tuesdayLeague();
  BowlerRecords records;
  // Bob is in the file without an average; Cyd is not in it at all.
  EXPECT_EQ(nightHandicapOf(league, records, "Bob"), (NightHandicap{std::nullopt, 0}));
  EXPECT_EQ(nightHandicapOf(league, records, "Cyd"), (NightHandicap{std::nullopt, 0}));
  // One game of the three is enough when there is no entering average:
  // (220 - 170) x 90% = 45.
  records.add("night 1", bowled("Cyd", 170, 0));
  // 241 pins in two games are 120.5, taken as 120: (220 - 120) x 90% = 90.
  records.add("night 1", bowled("Bob", 121, 0));
  records.add("night 1", bowled("Bob", 120, 0));
  EXPECT_EQ(nightHandicapOf(league, records, "Cyd"), (NightHandicap{170, 45}));
  EXPECT_EQ(nightHandicapOf(league, records, "Bob"), (NightHandicap{120, 90}));
}

TEST(NightHandicap, AScratchLeagueKeepsAveragesAndGivesNoHandicap) {
  League league = tuesdayLeague();
  league.handicap.reset();
  // The entering average is still reported; only the handicap falls to 0.
  EXPECT_EQ(nightHandicapOf(league, {}, "Ann"), (NightHandicap{150, 0}));
}

TEST(NightHandicap, AbsentAndVacancyScoresNeverEnterAnAverage) {
  const League league = tuesdayLeague();
  BowlerRecords records;
  records.add("night 1", bowled("Bob", 200, 0));
  records.add("night 1", bowled("Bob", 140, 40, ScoreKind::Absent));
  records.add("night 1", bowled("Bob", 120, 90, ScoreKind::Vacancy));
  // A substitute's game is their own bowling and counts: (200 + 100) / 2 = 150. With the absent
  // and vacancy scores in it the average would be 140.
  records.add("night 1", bowled("Bob", 100, 0, ScoreKind::Substitute));
  ASSERT_NE(records.of("Bob"), nullptr);
  EXPECT_EQ(records.of("Bob")->games, 2);
  EXPECT_EQ(nightHandicapOf(league, records, "Bob"), (NightHandicap{150, 63}));
}

TEST(BowlerRecords, HighGamesAndSeriesAreKeptScratchAndWithEachRowsOwnHandicap) {
  BowlerRecords records;
  // Night 1 at handicap 40: 180 + 150 = 330, with handicap 410.
  records.add("night 1", bowled("Ann", 180, 40));
  records.add("night 1", bowled("Ann", 150, 40));
  // Night 2 at handicap 10 (the rules changed): 190 + 145 = 335, 355.
  records.add("night 2", bowled("Ann", 190, 10));
  records.add("night 2", bowled("Ann", 145, 10));
  // A row of a night without a league counts with no handicap.
  records.add("night 3", bowled("Ann", 100));
  // Games, pins, high game, the same with handicap, high series, the same with handicap. The bests
  // come from different nights: 190 is from night 2, but 180 + 40 = 220 from night 1, and likewise
  // 335 and 410.
  const BowlerRecord expected{"Ann", 5, 765, 190, 220, 335, 410};
  ASSERT_NE(records.of("Ann"), nullptr);
  EXPECT_EQ(*records.of("Ann"), expected);
  EXPECT_EQ(records.all(), std::vector<BowlerRecord>{expected});
  // A bowler without rows gives null, not an empty record, so callers must check before reading
  // it.
  EXPECT_EQ(records.of("Bob"), nullptr);
}

}  // namespace
