#include "league/team_standings_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "league/points.h"
#include "sheet/shown_text.h"

namespace {

constexpr int kPlaceWidth = 5;
constexpr int kNameWidth = 13;
constexpr int kPointsWidth = 6;
constexpr int kPinsWidth = 8;
constexpr int kGameWidth = 6;
constexpr int kSeriesWidth = 7;

std::string rightAligned(std::string_view text, int width) {
  const int pad = std::max(0, width - static_cast<int>(text.size()));
  return std::string(static_cast<std::size_t>(pad), ' ') + std::string(text);
}

std::string leftAligned(std::string_view text, int width) {
  const int pad = std::max(0, width - shownWidth(text));
  return std::string(text) + std::string(static_cast<std::size_t>(pad), ' ');
}

std::string number(std::int32_t value, int width) {
  return rightAligned(std::to_string(value), width);
}

}  // namespace

std::string teamStandingsText(const std::vector<TeamStanding>& table) {
  std::string text =
      "Teams: points won and lost, pins scratch and with handicap (+Hcp), high game and series\n";
  text += leftAligned("Place", kPlaceWidth) + " " + leftAligned("Team", kNameWidth) +
          rightAligned("Won", kPointsWidth) + rightAligned("Lost", kPointsWidth) +
          rightAligned("Pins", kPinsWidth) + rightAligned("+Hcp", kPinsWidth) +
          rightAligned("Game", kGameWidth) + rightAligned("+Hcp", kGameWidth) +
          rightAligned("Series", kSeriesWidth) + rightAligned("+Hcp", kSeriesWidth) + "\n";
  for (const TeamStanding& team : table) {
    const std::string place = std::to_string(team.place) + (team.tied ? "=" : "");
    // A name from the league file or the sheet: shown, never acted on.
    const std::string name = replacedText(team.team);
    text += rightAligned(place, kPlaceWidth - 1) + "  " + leftAligned(name, kNameWidth) +
            rightAligned(pointsText(team.won), kPointsWidth) +
            rightAligned(pointsText(team.lost), kPointsWidth) + number(team.pins, kPinsWidth) +
            number(team.pinsWithHandicap, kPinsWidth) + number(team.highGame, kGameWidth) +
            number(team.highGameWithHandicap, kGameWidth) + number(team.highSeries, kSeriesWidth) +
            number(team.highSeriesWithHandicap, kSeriesWidth) + "\n";
  }
  return text;
}
