/*
 * Checks the text of a night's series table: first the sum and average of one bowler, then whole
 * tables line by line. Each table test builds a NightSeries, the game numbers followed by the
 * bowlers with their scores, and hands it to seriesLines with one shared width. The returned lines
 * run in a fixed order: title, header, one line per bowler, a blank, then the best series, which
 * may take several lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_operations.h"
#include "screens/series_table.h"
#include "support/scoped_locale.h"

namespace {

// The widest table below fills this exactly: a 16-column name, five games of 4 columns each, 6 for
// the total and 4 for the average make 46. A sixth game would need 50.
constexpr int kWidth = 46;

TEST(SeriesTable, TotalAndAverageDropTheFraction) {
  struct SumCase {
    std::vector<std::int32_t> scores;
    std::int32_t total;
    std::int32_t average;
  };
  // An empty series gives 0 for both, so the average must not divide by zero games. 599 over three
  // games is 199.67 and stays 199.
  const std::vector<SumCase> cases = {
      {{}, 0, 0},
      {{0}, 0, 0},
      {{300, 300, 300}, 900, 300},
      {{150, 151}, 301, 150},
      {{100, 100, 101}, 301, 100},
      {{199, 200, 200}, 599, 199},
  };
  for (const SumCase& sum : cases) {
    const BowlerSeries bowler{"Ann", sum.scores};
    EXPECT_EQ(seriesTotal(bowler), sum.total);
    EXPECT_EQ(seriesAverage(bowler), sum.average);
  }
}

TEST(SeriesTable, LinesUpEachBowlersGamesTotalAndAverageAndNamesTheBest) {
  struct TableCase {
    const char* what;
    NightSeries series;
    std::vector<std::string> lines;
  };
  // Totals and averages cover the games left out of the table too: 1 to 7 sum to 28 although only
  // 3 to 7 are shown. In the three-way tie the names end at column 43, so "with" no longer fits in
  // 46 and starts a new line.
  const std::vector<TableCase> cases = {
      {"two games, one best",
       {{1, 2}, {{"Ann", {167, 150}}, {"Bobby-Lee", {150, 90}}}},
       {"Night's series: 2 games", "     Game   1   2 Total Avg", "      Ann 167 150   317 158",
        "Bobby-Lee 150  90   240 120", "", "Best series: Ann with 317 points"}},
      {"a tie of three, named as the winner line names them",
       {{4, 5, 6}, {{"Ann", {100, 100, 100}}, {"Bob", {150, 50, 100}}, {"Cyd", {300, 0, 0}}}},
       {"Night's series: 3 games", "Game   4   5   6 Total Avg", " Ann 100 100 100   300 100",
        " Bob 150  50 100   300 100", " Cyd 300   0   0   300 100", "",
        "Best series: a tie between Ann, Bob and Cyd", "with 300 points"}},
      {"more games than fit: the latest",
       {{1, 2, 3, 4, 5, 6, 7},
        {{"Sixteen-bytes-16", {1, 2, 3, 4, 5, 6, 7}}, {"Bob", {10, 20, 30, 40, 50, 60, 70}}}},
       {"Night's series: 7 games, last 5 shown", "            Game   3   4   5   6   7 Total Avg",
        "Sixteen-bytes-16   3   4   5   6   7    28   4",
        "             Bob  30  40  50  60  70   280  40", "", "Best series: Bob with 280 points"}},
      {"game numbers wider than a score",
       {{1099, 1100}, {{"Ann", {5, 6}}}},
       {"Night's series: 2 games", "Game 1099 1100 Total Avg", " Ann    5    6    11   5", "",
        "Best series: Ann with 11 points"}},
  };
  for (const TableCase& table : cases) {
    SCOPED_TRACE(table.what);
    const std::vector<std::string> lines = seriesLines(table.series, kWidth);
    EXPECT_EQ(lines, table.lines);
    for (const std::string& line : lines) EXPECT_LE(columnWidth(line), kWidth) << line;
  }
}

TEST(SeriesTable, NamesAreAlignedByTheColumnsTheyTake) {
  ScopedLocale utf8("C.UTF-8");
  // "日本語" is nine bytes and three characters but six columns, so it sets the name column's width
  // and "Zoë" gets three blanks in front.
  const NightSeries series{{1, 2}, {{"Zoë", {10, 20}}, {"日本語", {30, 40}}, {"Anna", {5, 5}}}};
  const std::vector<std::string> lines = seriesLines(series, kWidth);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "   Zoë  10  20    30  15");
  EXPECT_EQ(lines[3], "日本語  30  40    70  35");
  EXPECT_EQ(lines[4], "  Anna   5   5    10   5");
}

// Six bowlers of the longest names who all tie: the best series wraps between
// names, never through one, and the whole fits beside the trophy.
TEST(SeriesTable, ATieOfSixLongNamesWrapsBetweenNamesAndFitsBesideTheTrophy) {
  NightSeries series{{1, 2}, {}};
  for (const char letter : std::string("ABCDEF")) {
    series.bowlers.push_back({std::string(15, letter) + "1", {300, 300}});
  }
  const std::vector<std::string> lines = seriesLines(series, kWidth);
  EXPECT_LE(lines.size(), 14u);
  std::string best;
  for (std::size_t i = 9; i < lines.size(); ++i) {
    EXPECT_LE(columnWidth(lines[i]), kWidth);
    best += (best.empty() ? "" : " ") + lines[i];
  }
  EXPECT_EQ(best,
            "Best series: a tie between AAAAAAAAAAAAAAA1, BBBBBBBBBBBBBBB1, CCCCCCCCCCCCCCC1, "
            "DDDDDDDDDDDDDDD1, EEEEEEEEEEEEEEE1 and FFFFFFFFFFFFFFF1 with 600 points");
}

}  // namespace
