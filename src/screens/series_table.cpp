/*
 * Lays out a night's scores as text lines of one table, and does the sums behind it. The sums add
 * what a series carries as earlier totals and counts to the games still listed one by one. A table
 * is built in two passes: every bowler and game number is measured first to fix the column widths
 * and the first game shown, then the heads and each bowler's line are padded to those same widths.
 * Nothing is printed or kept between calls.
 */
#include "screens/series_table.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/console_operations.h"
#include "platform/text/text_alignment.h"
#include "screens/best_sentence.h"

namespace {

constexpr std::string_view kGameHead = "Game";
constexpr std::string_view kTotalHead = "Total";
constexpr std::string_view kAverageHead = "Avg";
constexpr int kScoreWidth = 3;  // a game's score is at most 300

int digitsOf(std::int32_t value) {
  return static_cast<int>(std::to_string(value).size());
}

// `text` right-aligned in `width` columns.
struct Columns {
  int name = 0;
  // Entry i belongs to the game at index firstShown + i, in the heads and in each bowler's scores
  // alike.
  std::vector<int> games;  // of the shown games
  int total = 0;
  int average = static_cast<int>(kAverageHead.size());
  std::size_t firstShown = 0;  // index of the first game shown

  // One blank goes before every column but the name. With a name of 10, total 5, average 3 and six
  // games of 3, that is 20 + 6 * 4 = 44.
  int lineWidth() const {
    int sum = name + 1 + total + 1 + average;
    for (const int game : games) sum += 1 + game;
    return sum;
  }
};

// As many of the latest games as fit in `width`, at least the last one: taken
// from the newest back, each game's column once.
Columns columnsOf(const NightSeries& series, int width) {
  Columns columns;
  columns.name = static_cast<int>(kGameHead.size());
  columns.total = static_cast<int>(kTotalHead.size());
  for (const BowlerSeries& bowler : series.bowlers) {
    columns.name = std::max(columns.name, columnWidth(markedName(bowler)));
    columns.total = std::max(columns.total, digitsOf(seriesTotal(bowler)));
  }
  const std::size_t count = series.gameNumbers.size();
  int lineWidth = columns.lineWidth();
  // Starts past the last game, so a series without games leaves no game columns.
  columns.firstShown = count;
  while (columns.firstShown > 0) {
    const int game = std::max(kScoreWidth, digitsOf(series.gameNumbers[columns.firstShown - 1]));
    // The second condition lets the newest game in even when it alone overruns `width`.
    if (lineWidth + 1 + game > width && columns.firstShown < count) break;
    lineWidth += 1 + game;
    --columns.firstShown;
    columns.games.push_back(game);
  }
  // The widths were gathered newest first; the lines are written oldest first.
  std::reverse(columns.games.begin(), columns.games.end());
  return columns;
}

std::string headingOf(const NightSeries& series, const Columns& columns) {
  const auto count = static_cast<std::size_t>(nightGameCount(series));
  std::string heading = "Night's series: " + std::to_string(count) + " games";
  const std::size_t shown = series.gameNumbers.size() - columns.firstShown;
  // The count includes earlier games no longer listed: with 4 earlier, 8 listed and firstShown at
  // 2, it reads "12 games, last 6 shown".
  if (shown < count) heading += ", last " + std::to_string(shown) + " shown";
  return heading;
}

std::string headsOf(const NightSeries& series, const Columns& columns) {
  std::string heads = rightAligned(kGameHead, columns.name);
  for (std::size_t i = 0; i < columns.games.size(); ++i) {
    heads += ' ' + rightAligned(std::to_string(series.gameNumbers[columns.firstShown + i]),
                                columns.games[i]);
  }
  heads += ' ' + rightAligned(kTotalHead, columns.total);
  heads += ' ' + rightAligned(kAverageHead, columns.average);
  return heads;
}

std::string bowlerLineOf(const BowlerSeries& bowler, const Columns& columns) {
  std::string line = rightAligned(markedName(bowler), columns.name);
  for (std::size_t i = 0; i < columns.games.size(); ++i) {
    const std::size_t game = columns.firstShown + i;
    // A bowler with fewer scores than the night has games gets a blank cell, which keeps the later
    // columns in line.
    const std::string score =
        game < bowler.scores.size() ? std::to_string(bowler.scores[game]) : "";
    line += ' ' + rightAligned(score, columns.games[i]);
  }
  line += ' ' + rightAligned(std::to_string(seriesTotal(bowler)), columns.total);
  line += ' ' + rightAligned(std::to_string(seriesAverage(bowler)), columns.average);
  return line;
}

}  // namespace

std::int32_t seriesTotal(const BowlerSeries& bowler) {
  std::int32_t total = bowler.earlierTotal;
  for (const std::int32_t score : bowler.scores) total += score;
  return total;
}

std::int32_t seriesGameCount(const BowlerSeries& bowler) {
  return bowler.earlierGames + static_cast<std::int32_t>(bowler.scores.size());
}

std::int32_t nightGameCount(const NightSeries& series) {
  return series.earlierGames + static_cast<std::int32_t>(series.gameNumbers.size());
}

std::int32_t seriesAverage(const BowlerSeries& bowler) {
  const std::int32_t games = seriesGameCount(bowler);
  // A bowler without games averages 0 instead of dividing by zero.
  if (games == 0) return 0;
  return seriesTotal(bowler) / games;
}

std::vector<std::string> seriesLines(const NightSeries& series, int width) {
  const Columns columns = columnsOf(series, width);
  std::vector<std::string> lines = {headingOf(series, columns), headsOf(series, columns)};
  for (const BowlerSeries& bowler : series.bowlers) lines.push_back(bowlerLineOf(bowler, columns));
  lines.emplace_back();
  std::vector<Contender> contenders;
  for (const BowlerSeries& bowler : series.bowlers) {
    // Ranked by the whole series, so games too old to be shown still count.
    contenders.push_back({markedName(bowler), seriesTotal(bowler)});
  }
  for (std::string& line : bestSentence("Best series:", contenders, width)) {
    lines.push_back(std::move(line));
  }
  return lines;
}
