#include "screens/match_beside_trophy.h"

#include <algorithm>

#include "screens/handicap_table.h"
#include "screens/trophy_drawing.h"

std::vector<std::string> matchBesideTrophy(const NightSeries& series, const MatchTable& match,
                                           int width) {
  NightSeries everyPlace = series;
  everyPlace.bowlers.insert(everyPlace.bowlers.end(), match.setPlaces.begin(),
                            match.setPlaces.end());
  const std::vector<std::string> table = handicapLines(everyPlace, width);
  const auto tableEnd = std::find(table.begin(), table.end(), std::string());
  std::vector<std::string> lines;
  if (!table.empty()) lines.assign(table.begin() + 1, tableEnd);
  for (std::string& line : matchTableLines(match)) lines.push_back(std::move(line));
  // The best of those who bowled.
  const std::vector<std::string> bowled = handicapLines(series, width);
  const auto best = std::find(bowled.begin(), bowled.end(), std::string());
  if (best != bowled.end()) lines.insert(lines.end(), best + 1, bowled.end());
  // Best lines that wrap would pass the trophy's rows: the heads over the
  // game's and the series' columns give way first, so no sentence is cut.
  if (lines.size() > kTrophyDrawingHeight && !table.empty()) lines.erase(lines.begin());
  return lines;
}

std::string matchTeamLine(const MatchTable& match) {
  std::string line;
  for (const TeamResult& team : match.teams) {
    if (team.pending) continue;
    const std::string total = std::to_string(team.scratch);
    line += line.empty() ? " " + team.team + " scored a total of " + total + " points"
                         : ", " + team.team + " " + total + " points";
  }
  return line + ".\n\n";
}
