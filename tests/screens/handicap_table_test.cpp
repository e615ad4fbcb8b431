/*
 * Compares the lines handicapLines makes of a night's series, word for word, with the expected
 * table, and holds each line to the width it was given. The first test varies the number of games,
 * ties and negative handicaps; the second fills the table with the widest names and scores.
 */
#include "screens/handicap_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_operations.h"

namespace {

constexpr int kWidth = 46;

TEST(HandicapTable, EachBowlersGameHandicapAndTotalThenTheSeriesAndTheBestWithHandicap) {
  // The score columns show the latest game alone, and the series columns appear from the second
  // game on. In the last case "Best game with handicap: Sixteen-columns! with" fills exactly 46
  // columns, so the points wrap to a line of their own.
  const struct {
    const char* what;
    NightSeries series;
    std::vector<std::string> lines;
  } cases[] = {
      {"a night's first game: no series yet",
       {{1}, {{"Ann", {150}, 63}, {"Bob", {201}, 0}}},
       {"Game 1 with handicap", "       ----- Game -----", "Bowler Score Hdcp Total",
        "   Ann   150   63   213", "   Bob   201    0   201", "",
        "Best game with handicap: Ann with 213 points"}},
      // Ann 150 + 160 = 310, with 63 a game 436; Bob 201 + 235 = 436, 436.
      {"the second game: the series, and a tie with handicap",
       {{1, 2}, {{"Ann", {150, 160}, 63}, {"Bob", {201, 235}, 0}}},
       {"Game 2 with handicap", "       ----- Game ----- - Series --",
        "Bowler Score Hdcp Total Score Total", "   Ann   160   63   223   310   436",
        "   Bob   235    0   235   436   436", "", "Best game with handicap: Bob with 235 points",
        "Best series with handicap: a tie between Ann", "and Bob with 436 points"}},
      // A negative handicap: the best may be below a scratch 0.
      {"a negative handicap",
       {{1}, {{"Sixteen-columns!", {0}, -9}, {"Bob", {0}, -20}}},
       {"Game 1 with handicap", "                 ----- Game -----",
        "          Bowler Score Hdcp Total", "Sixteen-columns!     0   -9    -9",
        "             Bob     0  -20   -20", "", "Best game with handicap: Sixteen-columns! with",
        "-9 points"}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    const std::vector<std::string> lines = handicapLines(example.series, kWidth);
    EXPECT_EQ(lines, example.lines);
    for (const std::string& line : lines) EXPECT_LE(columnWidth(line), kWidth) << line;
  }
}

TEST(HandicapTable, SixBowlersOfTheLongestNamesFitBesideTheTrophy) {
  NightSeries series{{1, 2, 3}, {}};
  for (const char* name : {"Aaaaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbbb", "Cccccccccccccccc",
                           "Dddddddddddddddd", "Eeeeeeeeeeeeeeee", "Ffffffffffffffff"}) {
    series.bowlers.push_back({name, {300, 300, 300}, -100});
  }
  const std::vector<std::string> lines = handicapLines(series, kWidth);
  for (const std::string& line : lines) EXPECT_LE(columnWidth(line), kWidth) << line;
  // Three lines of heads come before the first bowler. The handicap counts once a game: 300 - 100
  // = 200, and 900 - 3 * 100 = 600. The row takes 45 of the 46 columns.
  EXPECT_EQ(lines[3], "Aaaaaaaaaaaaaaaa   300 -100   200   900   600");
}

}  // namespace
