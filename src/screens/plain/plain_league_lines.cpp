/*
 * Tells a league night's results in sentences where the board shows columns. leagueLines puts the
 * teams first, then the bowlers, the set places and the best game and series, each broken to the
 * line width. The teams depend on there being a match and the rest on the bowlers having
 * handicaps; with neither, the result is empty. Totals come from handicapGame and handicapSeries,
 * as in the board's table, so the two agree.
 */
#include "screens/plain/plain_league_lines.h"

#include "screens/best_sentence.h"
#include "screens/handicap_table.h"
#include "screens/plain/plain_lines.h"
#include "screens/series_table.h"

namespace {

std::vector<std::string> teamLines(const TeamResult& team) {
  // Leaves before the numbers are read: a pending team's may still be their default 0, which would
  // sound like a score.
  if (team.pending) return {team.team + ": the game of its lane is not in yet."};
  std::string line = team.team + ": " + std::to_string(team.scratch) + ", with handicap " +
                     std::to_string(team.scratch + team.handicap);
  // Empty points mean undecided. A team "Owls" with 500, a handicap of 60, 1 game point and 3
  // match points reads "Owls: 500, with handicap 560, game points 1, match points 3."
  line += team.gamePoints.empty() ? ", the game undecided" : ", game points " + team.gamePoints;
  std::vector<std::string> lines = {line + ", match points " + team.matchPoints + "."};
  if (team.seriesWithHandicap) {
    lines.push_back(
        team.team + ", series with handicap: " + std::to_string(*team.seriesWithHandicap) +
        (team.seriesPoints.empty() ? ", undecided." : ", points " + team.seriesPoints + "."));
  }
  return lines;
}

// The board's marks, (s) and (a), in words.
std::string spokenName(const BowlerSeries& bowler) {
  switch (bowler.mark) {
    case SeriesMark::Substitute:
      return bowler.name + ", substitute";
    case SeriesMark::Absent:
      return bowler.name + ", absent";
    case SeriesMark::None:
      break;
  }
  return bowler.name;
}

std::string bowlerLine(const BowlerSeries& bowler, bool withSeries) {
  std::string line = spokenName(bowler) + ": " +
                     std::to_string(bowler.scores.empty() ? 0 : bowler.scores.back()) +
                     ", handicap " + std::to_string(bowler.handicap.value_or(0)) + ", with it " +
                     std::to_string(handicapGame(bowler)) + ".";
  // A game of 150 with a handicap of 20 has been told as "150, handicap 20, with it 170."; the
  // series follows from the night's second game on.
  if (withSeries) line += " Series with handicap " + std::to_string(handicapSeries(bowler)) + ".";
  return line;
}

}  // namespace

std::vector<std::string> plain::leagueLines(const ResultsView& results) {
  std::vector<std::string> lines;
  if (!results.match.teams.empty()) {
    lines.push_back("The match after game " + std::to_string(results.match.game) + ":");
    for (const TeamResult& team : results.match.teams) {
      for (std::string& line : teamLines(team)) {
        for (std::string& part : wrapped(line)) lines.push_back(std::move(part));
      }
    }
  }
  if (isLeagueNight(results.series)) {
    const bool withSeries = nightGameCount(results.series) > 1;
    for (const BowlerSeries& bowler : results.series.bowlers) {
      for (std::string& part : wrapped(bowlerLine(bowler, withSeries))) {
        lines.push_back(std::move(part));
      }
    }
    // Absent bowlers and vacancies: their set scores, which count for the team.
    for (const BowlerSeries& place : results.match.setPlaces) {
      for (std::string& part : wrapped(bowlerLine(place, withSeries))) {
        lines.push_back(std::move(part));
      }
    }
    // The bests with handicap, as the board names them beside the trophy; the
    // last column is kept for the stop.
    std::vector<Contender> games;
    std::vector<Contender> nights;
    // Set places are not offered here, so an absent bowler's set score cannot become a best.
    for (const BowlerSeries& bowler : results.series.bowlers) {
      games.push_back({bowler.name, handicapGame(bowler)});
      nights.push_back({bowler.name, handicapSeries(bowler)});
    }
    for (std::string& part : bestSentence("Best game with handicap:", games, kPlainLineWidth - 1)) {
      lines.push_back(std::move(part));
    }
    // The stop goes on the sentence's last line, in the column kept free by the narrower width.
    // There is a line to add it to, because a league night has at least one bowler and that
    // bowler's line is already in.
    lines.back() += ".";
    if (withSeries) {
      for (std::string& part :
           bestSentence("Best series with handicap:", nights, kPlainLineWidth - 1)) {
        lines.push_back(std::move(part));
      }
      lines.back() += ".";
    }
  }
  return lines;
}
