#include "screens/plain/plain_league_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ResultsView leagueResults(NightSeries series) {
  ResultsView results;
  results.series = std::move(series);
  return results;
}

TEST(PlainLeagueLines, EachBowlersGameWithHandicapThenTheBestsWithHandicap) {
  const struct {
    const char* what;
    NightSeries series;
    std::vector<std::string> lines;
  } cases[] = {
      {"a night's first game",
       {{1}, {{"Ann", {150}, 63}, {"Bob", {201}, 0}}},
       {"Ann: 150, handicap 63, with it 213.", "Bob: 201, handicap 0, with it 201.",
        "Best game with handicap: Ann with 213 points."}},
      {"the second game, a tie of series with handicap",
       {{1, 2}, {{"Ann", {150, 160}, 63}, {"Bob", {201, 235}, 0}}},
       {"Ann: 160, handicap 63, with it 223. Series with handicap 436.",
        "Bob: 235, handicap 0, with it 235. Series with handicap 436.",
        "Best game with handicap: Bob with 235 points.",
        "Best series with handicap: a tie between Ann and Bob with 436 points."}},
      {"outside a league nothing", {{1, 2}, {{"Ann", {150, 160}}, {"Bob", {201, 235}}}}, {}},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(plain::leagueLines(leagueResults(example.series)), example.lines) << example.what;
  }
}

}  // namespace
