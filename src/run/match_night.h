#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/lineup_questions.h"
#include "league/absence_answers.h"
#include "league/league.h"
#include "league/match_outcome.h"
#include "league/team_places.h"
#include "league/team_standings.h"
#include "screens/match_table.h"
#include "screens/night_series.h"
#include "sheet/finished_game.h"

// What a match night needs from outside the run: the bowlers' ratings as of
// its start, the sheet's match rows as they stand, and today's date.
struct MatchSources {
  // A bowler's rating for the match night keyed `night` (as matchNightKey
  // gives it), as of its start: without the rows of its games bowled so far.
  std::function<NightRating(std::string_view bowler, std::string_view night)> ratingOf;
  std::optional<std::int32_t> vacancyHandicap;
  // The sheet's rows of matches; empty when there is no sheet.
  std::function<std::vector<TeamRow>()> sheetRows;
  std::function<std::string()> today;  // as the sheet's rows give their date
};

// A league match on this lane: which two teams meet (from --teams, or asked),
// which of them bowls here (both, or one on each of a pair of lanes), who is
// absent and who substitutes, and the night's games from the first to the
// league's last, whatever runs they are bowled in.
//
// On one lane the teams take turns place by place: the first team's first
// bowler, the second team's first, the first team's second, and so on, as
// the lineups face each other. Absent bowlers and vacancies have no turns.
class MatchNight : public LineupQuestions {
 public:
  MatchNight(League league, std::optional<std::pair<std::string, std::string>> teams,
             std::optional<std::string> laneTeam, MatchSources sources);

  // Why the match of the command line cannot be played, one line with its
  // line end; empty when it can.
  std::string refusalAtStart();

  void begin() override;
  std::string question() const override;
  std::string answer(std::string_view word) override;
  std::vector<std::string> bowlers() const override;
  std::int32_t firstGame() const override { return firstGame_; }

  // The match's name in the sheet: alike on both lanes.
  std::string matchName() const;
  bool nightOver(std::int32_t gameNumber) const { return gameNumber >= league_.match.games; }
  // Each bowler's handicap for the night, in their order: as the night's
  // earlier games in the sheet have it, so that a night that goes on after a
  // restart keeps its handicaps.
  std::vector<std::int32_t> handicapsOf(const std::vector<std::string>& bowlers) const;
  // The final game's record with its teams, kinds and set scores added.
  void completeGame(FinishedGame& game) const;
  // The run's own final game, kept for the results while the sheet lacks it.
  void gameFinal(const FinishedGame& game);
  // The tables of the results screen, the game on the board given by its
  // bowlers' names and scores in the order of turns.
  MatchTable tableFor(std::int32_t gameNumber, const std::vector<std::string>& names,
                      const std::vector<std::int32_t>& scores) const;
  // The places without turns for the bowlers' table beside the trophy, and
  // the substitutes marked in the series: a substitute (s), an absent bowler
  // (a), a vacancy by its name.
  void addPlacesToSeries(NightSeries& series, MatchTable& table) const;

 private:
  enum class Phase { FirstTeam, SecondTeam, Absences, Done };

  // Refusal of the two teams as a match on this lane; empty when they can meet.
  std::string teamsRefusal(const std::string& first, const std::string& second) const;
  // The night so far of the match: the next game's number.
  std::int32_t nextGame() const;
  void settleTeams(const std::string& first, const std::string& second);
  void settlePlaces();
  // The sides that bowl on this lane.
  std::vector<std::size_t> laneSides() const;
  MatchGames gamesWith(std::int32_t gameNumber, const std::vector<std::string>& names,
                       const std::vector<std::int32_t>& scores) const;

  // A bowler's rating for the night: a handicap the night's earlier games
  // were bowled with stands.
  NightRating ratingOf(std::string_view bowler) const;

  League league_;
  std::optional<std::pair<std::string, std::string>> givenTeams_;
  std::optional<std::string> laneTeam_;
  MatchSources sources_;
  bool firstRegistration_ = true;
  bool teamsAsked_ = false;  // in this registration, rather than given

  Phase phase_ = Phase::FirstTeam;
  std::string firstAnswer_;  // the first team, while the second is asked
  std::array<Team, 2> teams_;
  AbsenceAnswers absences_;
  std::array<std::vector<GameBowler>, 2> places_;  // each team's, once every answer is in
  std::int32_t firstGame_ = 1;
  std::string date_;
  std::map<std::string, std::int32_t, std::less<>> tonight_;  // handicaps of the night's rows
  // A place's games of the night bowled before this run (a restart), and their pins.
  struct EarlierGames {
    std::int32_t games = 0;
    std::int32_t pins = 0;
  };
  std::map<std::string, EarlierGames, std::less<>> earlier_;
  std::vector<FinishedGame> games_;  // the run's own final games of the night
};
