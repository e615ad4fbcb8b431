#include "screens/match_beside_trophy.h"

#include <algorithm>

#include "screens/handicap_table.h"

std::vector<std::string> matchBesideTrophy(const NightSeries& series, const MatchTable& match,
                                           int width) {
  std::vector<std::string> handicap = handicapLines(series, width);
  const auto blank = std::find(handicap.begin(), handicap.end(), std::string());
  std::vector<std::string> lines;
  if (!handicap.empty()) lines.assign(handicap.begin() + 1, blank);
  for (std::string& line : matchTableLines(match)) lines.push_back(std::move(line));
  if (blank != handicap.end()) lines.insert(lines.end(), blank + 1, handicap.end());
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
