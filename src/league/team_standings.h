#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "league/match_outcome.h"
#include "league/match_rules.h"
#include "league/points.h"
#include "league/team_game.h"

// One team's line of the league's standings.
struct TeamStanding {
  std::string team;
  std::int32_t place = 1;  // teams with equal points share it
  bool tied = false;       // another team shares the place
  HalfPoints won = 0;
  HalfPoints lost = 0;
  std::int32_t pins = 0;  // scratch, every game's places added up
  std::int32_t pinsWithHandicap = 0;
  // The best game and night, each scratch and with handicap.
  std::int32_t highGame = 0;
  std::int32_t highGameWithHandicap = 0;
  std::int32_t highSeries = 0;
  std::int32_t highSeriesWithHandicap = 0;
  friend bool operator==(const TeamStanding&, const TeamStanding&) = default;
};

// One place of a match game as the sheet keeps it.
struct TeamRow {
  std::string date;   // the night's date, where it was bowled
  std::string match;  // alike on both lanes of the match
  std::int32_t game = 1;
  std::string team;
  std::int32_t score = 0;
  std::int32_t handicap = 0;
  std::string bowler = {};  // as the sheet names the place
  std::string kind = {};    // bowled, absent, vacancy or substitute
};

// Gathers a season's match rows in one pass, in any order; memory grows with
// the nights and teams, not the rows.
class TeamSeason {
 public:
  void add(const TeamRow& row);
  // The table: most points won first; a tie shares its place, by name within
  // it. Every team of `teams` is in it, and any other team the rows name.
  std::vector<TeamStanding> standings(const MatchRules& rules,
                                      const std::vector<Team>& teams) const;

 private:
  // By date and match; each night's teams by name, their games by number.
  std::map<std::pair<std::string, std::string>,
           std::map<std::string, std::map<std::int32_t, TeamGame>>>
      nights_;
};
