/*
 * Looks teams up by name or by bowler, with exact comparison and null when there is none.
 */
#include "league/match_rules.h"

#include <algorithm>

const Team* teamNamed(const std::vector<Team>& teams, std::string_view name) {
  const auto found = std::find_if(teams.begin(), teams.end(),
                                  [name](const Team& team) { return team.name == name; });
  return found == teams.end() ? nullptr : &*found;
}

const Team* teamOf(const std::vector<Team>& teams, std::string_view bowler) {
  // The first team listing the bowler wins; `readTeams` relies on this to find a bowler's earlier
  // team.
  for (const Team& team : teams) {
    if (std::find(team.bowlers.begin(), team.bowlers.end(), bowler) != team.bowlers.end()) {
      return &team;
    }
  }
  return nullptr;
}
