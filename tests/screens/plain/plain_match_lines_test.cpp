/*
 * Checks how plain::results words the results when a team match is on. One hand-filled ResultsView
 * holds the game, the series and the match; the test looks for single sentences in the lines made
 * of it, then changes one flag and asks again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/plain/plain_lines.h"

namespace {

// Only a whole line counts as found, and its place among the others does not matter.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PlainMatchLines, EachTeamsTotalStandsInTheLanesPlaceAndSetScoresAreSaid) {
  ResultsView results;
  results.game.gameNumber = 1;
  results.game.players.resize(2);
  results.game.players[0].name = "Ann";
  results.game.players[1].name = "Dee";
  results.series.gameNumbers = {1};
  results.series.bowlers = {{"Ann", {0}, 63}, {"Dee", {0}, 72}};
  results.series.bowlers.push_back({"Zed", {40}, 0, 0, 0, SeriesMark::Substitute});
  results.match.game = 1;
  results.match.teams = {{"Tigers", false, 0, 63, "0", "0", std::nullopt, ""},
                         {"Lions", false, 160, 117, "1", "1", std::nullopt, ""}};
  // The 160 pins and 117 handicap of Lions equal Dee's 0 and 72 plus Fay's 160 and 45.
  results.match.setPlaces = {{"Fay", {160}, 45, 0, 0, SeriesMark::Absent}};
  const std::vector<std::string> lines = plain::results(results);
  EXPECT_TRUE(has(lines, "Tigers scored 0 points."));
  EXPECT_TRUE(has(lines, "Lions scored 160 points."));
  EXPECT_FALSE(has(lines, "The team scored 0 points."));
  // The board's marks (s) and (a) in words.
  EXPECT_TRUE(has(lines, "Zed, substitute: 40, handicap 0, with it 40."));
  EXPECT_TRUE(has(lines, "Fay, absent: 160, handicap 45, with it 205."));

  // A team whose lane has not written its game yet has no total to say.
  results.match.teams[1].pending = true;
  // The 160 is still in the view, so only the pending flag can keep the sentence out.
  EXPECT_FALSE(has(plain::results(results), "Lions scored 160 points."));
}

}  // namespace
