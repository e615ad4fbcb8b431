/*
 * Lays out a league match as a line of heads and a line per team, in columns of fixed width.
 * Whether the series columns appear is decided for the whole table by seriesShown, and heads and
 * team lines both follow it, so that the columns stay in line.
 */
#include "screens/match_table.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/console_operations.h"
#include "platform/text/text_alignment.h"

namespace {

// Each column right-aligned in its width, a space before it included; the
// widths hold six bowlers' pins (a game of 1800, a handicap of 480).
constexpr int kScratchWidth = 5;
constexpr int kHandicapWidth = 4;
constexpr int kTotalWidth = 5;
constexpr int kPointsWidth = 4;
// With the series shown a line is 12 + 5 + 4 + 5 + 4 + 7 + 4 + 5 = 46 columns, the limit the
// header promises; widening one column means narrowing another.
constexpr int kSeriesWidth = 7;
constexpr int kMatchPointsWidth = 5;

bool seriesShown(const MatchTable& table) {
  // One team with a series total is enough to open the columns for both.
  return std::any_of(table.teams.begin(), table.teams.end(),
                     [](const TeamResult& team) { return team.seriesWithHandicap.has_value(); });
}

std::string headsOf(const MatchTable& table) {
  std::string heads = leftAligned("Game " + std::to_string(table.game), kTeamNameColumns);
  heads += rightAligned("Scr", kScratchWidth) + rightAligned("Hcp", kHandicapWidth) +
           rightAligned("Tot", kTotalWidth) + rightAligned("Pt", kPointsWidth);
  if (seriesShown(table))
    heads += rightAligned("Series", kSeriesWidth) + rightAligned("Pt", kPointsWidth);
  return heads + rightAligned("Pts", kMatchPointsWidth);
}

std::string teamLineOf(const TeamResult& team, bool withSeries) {
  std::string line = leftAligned(team.team, kTeamNameColumns);
  // The word takes the 5 + 4 + 5 = 14 columns of the three numbers and blanks take the points'
  // four, so the columns after them keep their places.
  if (team.pending) {
    line += rightAligned("pending", kScratchWidth + kHandicapWidth + kTotalWidth) +
            std::string(kPointsWidth, ' ');
  } else {
    line += rightAligned(std::to_string(team.scratch), kScratchWidth) +
            rightAligned(std::to_string(team.handicap), kHandicapWidth) +
            rightAligned(std::to_string(team.scratch + team.handicap), kTotalWidth) +
            rightAligned(team.gamePoints, kPointsWidth);
  }
  if (withSeries) {
    // A team without a series total still gets the column, filled with blanks.
    const std::string series =
        team.seriesWithHandicap ? std::to_string(*team.seriesWithHandicap) : "";
    line += rightAligned(series, kSeriesWidth) + rightAligned(team.seriesPoints, kPointsWidth);
  }
  return line + rightAligned(team.matchPoints, kMatchPointsWidth);
}

}  // namespace

std::vector<std::string> matchTableLines(const MatchTable& table) {
  if (table.teams.empty()) return {};
  std::vector<std::string> lines = {headsOf(table)};
  const bool withSeries = seriesShown(table);
  for (const TeamResult& team : table.teams) lines.push_back(teamLineOf(team, withSeries));
  return lines;
}
