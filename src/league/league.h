#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/handicap_rule.h"
#include "league/match_rules.h"

// A bowler the league file names.
struct LeagueBowler {
  std::string name;  // as the registration takes it
  // Last season's book average, used until the bowler's own is established.
  std::optional<std::int32_t> enteringAverage;
  friend bool operator==(const LeagueBowler&, const LeagueBowler&) = default;
};

// A league as its file describes it.
struct League {
  std::string name;
  std::optional<HandicapRule> handicap;  // none: a scratch league
  // Games on the sheet before a bowler's own average replaces the entering one.
  std::int32_t establishedAfter = 3;
  std::vector<LeagueBowler> bowlers;  // in the file's order
  // How its teams meet, and the teams; without teams, a league of bowlers.
  MatchRules match{};
  std::vector<Team> teams{};
  friend bool operator==(const League&, const League&) = default;

  // The bowler of that name, as names match at the registration; null when
  // the file does not name them.
  const LeagueBowler* bowlerNamed(std::string_view bowler) const;
};
