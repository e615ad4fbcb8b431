/*
 * Checks the sentences that plain::leagueLines makes of a night's results. Each case builds a
 * ResultsView through one of two helpers, which fill either the series or the match and leave the
 * other as constructed, so a case tests one table at a time. A single loop then compares the lines
 * and checks their width.
 */
#include "screens/plain/plain_league_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_operations.h"

namespace {

struct LeagueCase {
  const char* name;
  ResultsView results;
  std::vector<std::string> lines;
};

ResultsView withSeries(NightSeries series) {
  ResultsView results;
  results.series = std::move(series);
  return results;
}

ResultsView withMatch(MatchTable match) {
  ResultsView results;
  results.match = std::move(match);
  return results;
}

// Each league table of the results in lines that name whom they are about.
TEST(PlainLeagueLines, EachTableIsALineABowlerOrATeam) {
  // A bowler is given as a name, the scores of the games so far and a handicap. The cases without
  // a league leave the handicap out; a handicap of 0 that is given still gets its sentence. It
  // counts once a game: Ann's 150 and 160 with 18 give 160 + 18 = 178 for the game and 310 + 36 =
  // 346 for the series.
  const std::vector<LeagueCase> cases = {
      {"no league: nothing", withSeries({{1, 2}, {{"Ann", {100, 120}}}}), {}},
      {"no league, two bowlers: nothing",
       withSeries({{1, 2}, {{"Ann", {150, 160}}, {"Bob", {201, 235}}}}),
       {}},
      {"a league night's first game",
       withSeries({{1}, {{"Ann", {150}, 18}, {"Sixteen-bytes-16", {300}, 0}}}),
       {"Ann: 150, handicap 18, with it 168.", "Sixteen-bytes-16: 300, handicap 0, with it 300.",
        "Best game with handicap: Sixteen-bytes-16 with 300 points."}},
      {"a first game whose best with handicap is not the best scratch",
       withSeries({{1}, {{"Ann", {150}, 63}, {"Bob", {201}, 0}}}),
       {"Ann: 150, handicap 63, with it 213.", "Bob: 201, handicap 0, with it 201.",
        "Best game with handicap: Ann with 213 points."}},
      {"its second game: the series with handicap",
       withSeries({{1, 2}, {{"Ann", {150, 160}, 18}}}),
       {"Ann: 160, handicap 18, with it 178. Series with handicap 346.",
        "Best game with handicap: Ann with 178 points.",
        "Best series with handicap: Ann with 346 points."}},
      {"the second game, a tie of series with handicap",
       withSeries({{1, 2}, {{"Ann", {150, 160}, 63}, {"Bob", {201, 235}, 0}}}),
       {"Ann: 160, handicap 63, with it 223. Series with handicap 436.",
        "Bob: 235, handicap 0, with it 235. Series with handicap 436.",
        "Best game with handicap: Bob with 235 points.",
        "Best series with handicap: a tie between Ann and Bob with 436 points."}},
      {"a tie that fills 80 columns but for its stop",
       withSeries({{1}, {{"Sixteen-bytes-16", {200}, 0}, {"Abcd", {200}, 0}}}),
       {"Sixteen-bytes-16: 200, handicap 0, with it 200.", "Abcd: 200, handicap 0, with it 200.",
        "Best game with handicap: a tie between Sixteen-bytes-16 and Abcd with 200", "points."}},
      {"a match: a game decided, the other lane's not in yet",
       withMatch({2,
                  {{"Tigers", false, 480, 40, "1", "3", std::nullopt, ""},
                   {"Lions", true, 0, 0, "", "1", std::nullopt, ""}}}),
       {"The match after game 2:", "Tigers: 480, with handicap 520, game points 1, match points 3.",
        "Lions: the game of its lane is not in yet."}},
      {"a match's last game: the series with its points, one undecided",
       withMatch({3,
                  {{"Tigers", false, 500, 40, "0.5", "4", 1600, "2"},
                   {"Lions", false, 520, 20, "", "2", 1580, ""}}}),
       {"The match after game 3:",
        "Tigers: 500, with handicap 540, game points 0.5, match points 4.",
        "Tigers, series with handicap: 1600, points 2.",
        "Lions: 520, with handicap 540, the game undecided, match points 2.",
        "Lions, series with handicap: 1580, undecided."}},
  };
  for (const LeagueCase& test : cases) {
    SCOPED_TRACE(test.name);
    const std::vector<std::string> lines = plain::leagueLines(test.results);
    // The vectors are compared whole, so a missing, extra or reordered line fails, and the cases
    // without a league need an empty result.
    EXPECT_EQ(lines, test.lines);
    // A line may fill 80 columns exactly. The tie of Sixteen-bytes-16 and Abcd would take 81 with
    // its stop, so the whole last word moves to a line of its own.
    for (const std::string& line : lines) EXPECT_LE(columnWidth(line), 80) << line;
  }
}

}  // namespace
