/*
 * Builds a league's table of bowlers in two steps: `bowlerStandings` gathers and ranks the rows,
 * and `bowlerStandingsText` lays them out. Rows come from the sheet's records, then from league
 * bowlers without a record. The number columns are driven by one array that supplies both heads
 * and values. Layout takes two passes, since no line can be padded before every cell has been
 * measured.
 */
#include "league/bowler_standings.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "league/night_handicap.h"
#include "platform/text/text_alignment.h"
#include "sheet/shown_text.h"

namespace {

constexpr std::string_view kHeading =
    "Bowlers: next night's handicap; high game and series, scratch and +Hcp";
constexpr std::string_view kBowlerHead = "Bowler";
constexpr int kColumnGap = 2;
// Names are measured as the sheet holds them: UTF-8 whatever the locale.
constexpr bool kSheetText = true;

struct NumberColumn {
  std::string_view head;
  std::string (*value)(const BowlerStanding&);
};

std::string shown(std::int32_t value) {
  return std::to_string(value);
}

// The order here is the order on the page. Each `+Hcp` belongs to the column on its left, first
// the game and then the series.
const NumberColumn kNumberColumns[] = {
    {"Games", [](const BowlerStanding& s) { return shown(s.games); }},
    {"Pins", [](const BowlerStanding& s) { return shown(s.pins); }},
    {"Average", [](const BowlerStanding& s) { return s.average ? shown(*s.average) : "-"; }},
    {"Handicap", [](const BowlerStanding& s) { return shown(s.nextHandicap); }},
    {"Game", [](const BowlerStanding& s) { return shown(s.highGame); }},
    {"+Hcp", [](const BowlerStanding& s) { return shown(s.highHandicapGame); }},
    {"Series", [](const BowlerStanding& s) { return shown(s.highSeries); }},
    {"+Hcp", [](const BowlerStanding& s) { return shown(s.highHandicapSeries); }},
};
constexpr std::size_t kNumberCount = std::size(kNumberColumns);

bool ranksBefore(const BowlerStanding& left, const BowlerStanding& right) {
  // -1 stands for no average, so a bowler averaging 0 still ranks above one without an average.
  const std::int32_t leftAverage = left.average.value_or(-1);
  const std::int32_t rightAverage = right.average.value_or(-1);
  if (leftAverage != rightAverage) return leftAverage > rightAverage;
  return left.bowler < right.bowler;
}

}  // namespace

std::vector<BowlerStanding> bowlerStandings(const League& league, const BowlerRecords& records) {
  std::vector<BowlerStanding> standings;
  for (const BowlerRecord& record : records.all()) {
    // Filled by position, so this list must follow the field order of `BowlerStanding`;
    // neighbouring fields share a type, and a swap would still compile.
    standings.push_back({record.name, record.games, record.pins, record.average(),
                         nightHandicapOf(league, records, record.name).handicap, record.highGame,
                         record.highHandicapGame, record.highSeries, record.highHandicapSeries});
  }
  for (const LeagueBowler& bowler : league.bowlers) {
    // This bowler already has a row from the sheet; without the skip they would be listed twice.
    if (records.of(bowler.name) != nullptr) continue;
    BowlerStanding standing;
    standing.bowler = bowler.name;
    standing.nextHandicap = nightHandicapOf(league, records, bowler.name).handicap;
    standings.push_back(standing);
  }
  std::stable_sort(standings.begin(), standings.end(), ranksBefore);
  return standings;
}

std::string bowlerStandingsText(const std::vector<BowlerStanding>& standings) {
  // A name from the sheet or the league file: shown, never acted on.
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> numbers;
  // Widths start from the heads, so a column is never narrower than its head, even with no rows.
  int nameWidth = shownWidth(kBowlerHead);
  int widths[kNumberCount];
  for (std::size_t column = 0; column < kNumberCount; ++column) {
    widths[column] = static_cast<int>(kNumberColumns[column].head.size());
  }
  for (const BowlerStanding& standing : standings) {
    // Replaced before measuring, because the replaced text is what gets printed and its width may
    // differ from the raw name's.
    names.push_back(replacedText(standing.bowler));
    nameWidth = std::max(nameWidth, shownWidth(names.back()));
    std::vector<std::string>& line = numbers.emplace_back();
    for (std::size_t column = 0; column < kNumberCount; ++column) {
      line.push_back(kNumberColumns[column].value(standing));
      widths[column] = std::max(widths[column], static_cast<int>(line.back().size()));
    }
  }
  const auto lineOf = [&](std::string_view name, auto cell) {
    std::string text = leftAligned(name, nameWidth, kSheetText);
    for (std::size_t column = 0; column < kNumberCount; ++column) {
      const std::string value = cell(column);
      // In a `Games` column 5 wide, `12` becomes the gap of two spaces, three spaces of padding,
      // then `12`.
      text += std::string(kColumnGap, ' ') + rightAligned(value, widths[column], kSheetText);
    }
    return text + "\n";
  };
  std::string text = std::string(kHeading) + "\n";
  text += lineOf(kBowlerHead,
                 [](std::size_t column) { return std::string(kNumberColumns[column].head); });
  for (std::size_t i = 0; i < standings.size(); ++i) {
    text += lineOf(names[i], [&](std::size_t column) { return numbers[i][column]; });
  }
  return text;
}
