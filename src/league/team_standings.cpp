/*
 * Gathers match rows into team games under each night, then works the league table out of them on
 * request. Each night adds pins and highs to its teams' lines, and a night of exactly two teams
 * also goes through matchOutcome for points. Places come last, since they rest on the final
 * points.
 */
#include "league/team_standings.h"

#include <algorithm>
#include <array>

void TeamSeason::add(const TeamRow& row) {
  if (row.team.empty() || row.match.empty()) return;
  // Missing levels are created empty on first use; a row added twice counts twice.
  nights_[{row.date, row.match}][row.team][row.game].add(row.score, row.handicap);
}

namespace {

// The reference holds only until a call that appends a team, since growing the vector may move its
// lines.
TeamStanding& standingOf(std::vector<TeamStanding>& table, const std::string& team) {
  for (TeamStanding& standing : table) {
    if (standing.team == team) return standing;
  }
  return table.emplace_back(TeamStanding{team});
}

void countGames(TeamStanding& standing, const std::map<std::int32_t, TeamGame>& games) {
  TeamGame series;
  for (const auto& [number, game] : games) {
    standing.pins += game.scratch;
    standing.pinsWithHandicap += game.withHandicap();
    standing.highGame = std::max(standing.highGame, game.scratch);
    standing.highGameWithHandicap = std::max(standing.highGameWithHandicap, game.withHandicap());
    series.add(game.scratch, game.handicap);
  }
  standing.highSeries = std::max(standing.highSeries, series.scratch);
  standing.highSeriesWithHandicap =
      std::max(standing.highSeriesWithHandicap, series.withHandicap());
}

void placeInOrder(std::vector<TeamStanding>& table) {
  std::sort(table.begin(), table.end(), [](const TeamStanding& a, const TeamStanding& b) {
    if (a.won != b.won) return a.won > b.won;
    return a.team < b.team;
  });
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool sameAsBefore = i > 0 && table[i].won == table[i - 1].won;
    // Points of 8, 6, 6 and 4 give places 1, 2, 2 and 4: a tie uses up the places behind it.
    table[i].place = sameAsBefore ? table[i - 1].place : static_cast<std::int32_t>(i) + 1;
    if (sameAsBefore) table[i].tied = table[i - 1].tied = true;
  }
}

}  // namespace

std::vector<TeamStanding> TeamSeason::standings(const MatchRules& rules,
                                                const std::vector<Team>& teams) const {
  std::vector<TeamStanding> table;
  for (const Team& team : teams) standingOf(table, team.name);
  for (const auto& [night, sides] : nights_) {
    for (const auto& [team, games] : sides) countGames(standingOf(table, team), games);
    // Points only where the night had its two teams; a third is no match's.
    if (sides.size() != 2) continue;
    MatchGames match;
    std::array<const std::string*, 2> names{};
    std::size_t side = 0;
    // Names and games are filled under one index, so outcome.halves[i] belongs to names[i].
    for (const auto& [team, games] : sides) {
      names[side] = &team;
      match.games[side++] = games;
    }
    const MatchOutcome outcome = matchOutcome(rules, match);
    for (std::size_t i = 0; i < 2; ++i) {
      TeamStanding& standing = standingOf(table, *names[i]);
      standing.won += outcome.halves[i];
      standing.lost += outcome.halves[1 - i];
    }
  }
  placeInOrder(table);
  return table;
}
