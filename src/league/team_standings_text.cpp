/*
 * Lays the standings out as fixed-width text. Heads and rows are padded from the same width
 * constants, so changing one moves both together. Rows keep the order of the table they are given,
 * so sorting and placing must be done beforehand.
 */
#include "league/team_standings_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "league/points.h"
#include "platform/text/text_alignment.h"
#include "sheet/shown_text.h"

namespace {

// Team names are measured as the sheet holds them: UTF-8 whatever the locale.
constexpr bool kSheetText = true;

constexpr int kPlaceWidth = 5;
// One more than kLongestTeamName, which leaves a blank after a name of 12.
constexpr int kNameWidth = 13;
constexpr int kPointsWidth = 6;
constexpr int kPinsWidth = 8;
constexpr int kGameWidth = 6;
constexpr int kSeriesWidth = 7;

std::string number(std::int32_t value, int width) {
  return rightAligned(std::to_string(value), width, kSheetText);
}

}  // namespace

std::string teamStandingsText(const std::vector<TeamStanding>& table) {
  std::string text = "Teams: points won and lost; pins, high game and series, scratch and +Hcp\n";
  text +=
      leftAligned("Place", kPlaceWidth, kSheetText) + " " +
      leftAligned("Team", kNameWidth, kSheetText) + rightAligned("Won", kPointsWidth, kSheetText) +
      rightAligned("Lost", kPointsWidth, kSheetText) +
      rightAligned("Pins", kPinsWidth, kSheetText) + rightAligned("+Hcp", kPinsWidth, kSheetText) +
      rightAligned("Game", kGameWidth, kSheetText) + rightAligned("+Hcp", kGameWidth, kSheetText) +
      rightAligned("Series", kSeriesWidth, kSheetText) +
      rightAligned("+Hcp", kSeriesWidth, kSheetText) + "\n";
  for (const TeamStanding& team : table) {
    const std::string place = std::to_string(team.place) + (team.tied ? "=" : "");
    // A name from the league file or the sheet: shown, never acted on.
    const std::string name = replacedText(team.team);
    // The place takes 4 cells and two blanks follow, where the head takes 5 and one, so both start
    // the name at the seventh cell. The "=" counts within the 4: "2=" gets two blanks before it,
    // and its digit stands a cell further left than an untied one.
    text += rightAligned(place, kPlaceWidth - 1, kSheetText) + "  " +
            leftAligned(name, kNameWidth, kSheetText) +
            rightAligned(pointsText(team.won), kPointsWidth, kSheetText) +
            rightAligned(pointsText(team.lost), kPointsWidth, kSheetText) +
            number(team.pins, kPinsWidth) + number(team.pinsWithHandicap, kPinsWidth) +
            number(team.highGame, kGameWidth) + number(team.highGameWithHandicap, kGameWidth) +
            number(team.highSeries, kSeriesWidth) +
            number(team.highSeriesWithHandicap, kSeriesWidth) + "\n";
  }
  return text;
}
