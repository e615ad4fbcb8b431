#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A team's name is one word, at most this wide, so that the match's table
// fits beside the trophy.
inline constexpr int kLongestTeamName = 12;
// The most places a team has.
inline constexpr std::int32_t kLargestTeam = 6;

// A team of the league and the bowlers on its roster.
struct Team {
  std::string name;                  // as the registration takes a name
  std::vector<std::string> bowlers;  // in the roster's order, which is the lineup's
  friend bool operator==(const Team&, const Team&) = default;
};

// How a league's teams meet: the games of a night, the places on a team, the
// points and the set scores.
struct MatchRules {
  std::int32_t games = 3;           // in a night; the series is decided after the last
  std::int32_t teamSize = 3;        // places on a team; a team short of them bowls vacancies
  std::int32_t gamePoints = 1;      // for the higher team total with handicap, each game
  std::int32_t seriesPoints = 1;    // for the higher series with handicap
  std::int32_t absentPenalty = 10;  // an absent bowler scores their average less this
  std::int32_t vacancyScore = 120;  // and a vacancy this, with the handicap of that average
  friend bool operator==(const MatchRules&, const MatchRules&) = default;
};

// The team of that name in `teams`, as names match at the registration; null
// when there is none.
const Team* teamNamed(const std::vector<Team>& teams, std::string_view name);
// The team whose roster names the bowler; null when none does.
const Team* teamOf(const std::vector<Team>& teams, std::string_view bowler);
