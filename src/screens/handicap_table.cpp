/*
 * Builds the league table and its closing best sentences as strings. The work goes in two passes:
 * columnsOf measures heads, names and numbers to settle the widths, then lineOf and groupHeadsOf
 * pad the text to them. Both passes take a bowler's figures from numbersOf, so what is measured is
 * what is shown. handicapLines measures again with shorter heads if the table comes out too wide.
 */
#include "screens/handicap_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "console/console_operations.h"
#include "platform/text/text_alignment.h"
#include "screens/best_sentence.h"
#include "screens/series_table.h"

namespace {

constexpr std::string_view kBowlerHead = "Bowler";
constexpr std::string_view kScoreHead = "Score";
constexpr std::string_view kHandicapHead = "Hdcp";
constexpr std::string_view kTotalHead = "Total";

// The numbers' heads in the order shown; the short ones where a marked name
// of the longest (a substitute's, an absent bowler's) would pass the width.
using Heads = std::array<std::string_view, 5>;
constexpr Heads kLongHeads = {kScoreHead, kHandicapHead, kTotalHead, kScoreHead, kTotalHead};
constexpr Heads kShortHeads = {"Scr", "Hcp", "Tot", "Scr", "Tot"};

int widthOf(std::string_view text) {
  return columnWidth(text);
}

// A label over columns that span `width`, set off by dashes where they fit.
std::string spanned(std::string_view label, int width) {
  // The label needs a blank on either side to be set off. "Series" over 7 columns would need 8, so
  // it is only right-aligned; over 9 columns one dash is left, and the odd one goes to the right:
  // " Series -".
  if (static_cast<int>(label.size()) + 2 > width) return rightAligned(label, width);
  const int dashes = std::max(0, width - static_cast<int>(label.size()) - 2);
  const auto left = static_cast<std::size_t>(dashes / 2);
  const auto right = static_cast<std::size_t>(dashes - dashes / 2);
  return std::string(left, '-') + ' ' + std::string(label) + ' ' + std::string(right, '-');
}

// The numbers of one bowler's line, in the order shown.
std::vector<std::string> numbersOf(const BowlerSeries& bowler, bool withSeries) {
  const std::int32_t game = bowler.scores.empty() ? 0 : bowler.scores.back();
  std::vector<std::string> numbers = {std::to_string(game),
                                      std::to_string(bowler.handicap.value_or(0)),
                                      std::to_string(handicapGame(bowler))};
  // The order has to match that of the heads, since the widths are kept by index: three numbers
  // for the game, then two for the series.
  if (withSeries) {
    numbers.push_back(std::to_string(seriesTotal(bowler)));
    numbers.push_back(std::to_string(handicapSeries(bowler)));
  }
  return numbers;
}

struct Columns {
  int name = widthOf(kBowlerHead);
  std::vector<int> numbers;

  int span(std::size_t first, std::size_t count) const {
    int width = 0;
    // Counts the space between columns but none before the first: widths of 3, 4 and 5 span 14.
    for (std::size_t i = first; i < first + count; ++i) width += (width > 0 ? 1 : 0) + numbers[i];
    return width;
  }
};

Columns columnsOf(const NightSeries& series, bool withSeries, const Heads& heads) {
  Columns columns;
  const std::size_t count = withSeries ? 5 : 3;
  // Starting from the heads keeps a column at least as wide as its head, and gives the loop below
  // an entry for each index it raises.
  for (std::size_t i = 0; i < count; ++i) columns.numbers.push_back(widthOf(heads[i]));
  for (const BowlerSeries& bowler : series.bowlers) {
    columns.name = std::max(columns.name, widthOf(markedName(bowler)));
    const std::vector<std::string> numbers = numbersOf(bowler, withSeries);
    for (std::size_t i = 0; i < count; ++i) {
      columns.numbers[i] = std::max(columns.numbers[i], widthOf(numbers[i]));
    }
  }
  return columns;
}

std::string lineOf(std::string_view name, const std::vector<std::string>& numbers,
                   const Columns& columns) {
  std::string line = rightAligned(name, columns.name);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    line += ' ' + rightAligned(numbers[i], columns.numbers[i]);
  }
  return line;
}

std::string groupHeadsOf(const Columns& columns, bool withSeries) {
  std::string heads = std::string(static_cast<std::size_t>(columns.name), ' ');
  heads += ' ' + spanned("Game", columns.span(0, 3));
  if (withSeries) heads += ' ' + spanned("Series", columns.span(3, 2));
  return heads;
}

}  // namespace

bool isLeagueNight(const NightSeries& series) {
  // The first bowler answers for the rest, as a league night gives every bowler a handicap. A
  // night without bowlers is no league night.
  return !series.bowlers.empty() && series.bowlers.front().handicap.has_value();
}

std::int32_t handicapGame(const BowlerSeries& bowler) {
  return (bowler.scores.empty() ? 0 : bowler.scores.back()) + bowler.handicap.value_or(0);
}

std::int32_t handicapSeries(const BowlerSeries& bowler) {
  // The handicap counts once for each game: 20 over two games that total 310 makes 350.
  return seriesTotal(bowler) + bowler.handicap.value_or(0) * seriesGameCount(bowler);
}

std::vector<std::string> handicapLines(const NightSeries& series, int width) {
  // The series starts with the night's second game.
  const bool withSeries = nightGameCount(series) > 1;
  const std::size_t count = withSeries ? 5 : 3;
  const Heads* shown = &kLongHeads;
  Columns columns = columnsOf(series, withSeries, *shown);
  // The left side is a full line: the name, the space after it, and the numbers with theirs.
  // Shorter heads narrow a column only where the head is its widest entry, so the widths are
  // measured anew. With numbers of three digits, the five columns go from 28 to 19.
  if (columns.name + 1 + columns.span(0, count) > width) {
    shown = &kShortHeads;
    columns = columnsOf(series, withSeries, *shown);
  }
  const std::int32_t game = series.gameNumbers.empty() ? 0 : series.gameNumbers.back();

  std::vector<std::string> lines = {"Game " + std::to_string(game) + " with handicap",
                                    groupHeadsOf(columns, withSeries)};
  // Cut to the columns in use, because lineOf walks its numbers and reads a width for each.
  const std::vector<std::string> heads(shown->begin(), shown->begin() + count);
  lines.push_back(lineOf(kBowlerHead, heads, columns));
  for (const BowlerSeries& bowler : series.bowlers) {
    lines.push_back(lineOf(markedName(bowler), numbersOf(bowler, withSeries), columns));
  }
  // matchBesideTrophy splits the lines at the first empty one, so no empty line may come before
  // this.
  lines.emplace_back();

  std::vector<Contender> games;
  std::vector<Contender> nights;
  for (const BowlerSeries& bowler : series.bowlers) {
    games.push_back({markedName(bowler), handicapGame(bowler)});
    nights.push_back({markedName(bowler), handicapSeries(bowler)});
  }
  for (std::string& line : bestSentence("Best game with handicap:", games, width)) {
    lines.push_back(std::move(line));
  }
  if (withSeries) {
    for (std::string& line : bestSentence("Best series with handicap:", nights, width)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}
