/*
 * Runs a team match on one lane, from the questions at registration to the tables after each game.
 * A night starts with begin; answer then moves the phase from the teams through the absences to
 * Done, where places_ holds the lane's bowlers and set scores with their handicaps. Finished games
 * are completed from those places and kept in games_, and the tables merge them with the sheet's
 * rows and the game on the board. Rows already in the sheet for the same date and match let a
 * restarted night go on with its next game number.
 */
#include "run/match_night.h"

#include <algorithm>
#include <map>

#include "console/prompts.h"
#include "league/match_rows.h"
#include "league/points.h"
#include "scoring/name_check.h"
#include "sheet/shown_text.h"

namespace {

constexpr std::size_t kLanePlaces = 6;

constexpr const char* kFirstTeamQuestion = " Please enter the first team of the match: ";
constexpr const char* kSecondTeamQuestion = " Please enter the second team of the match: ";
constexpr const char* kAbsentQuestion = " Please enter an absent bowler, or none: ";
constexpr const char* kUnknownTeam = " That team is not in the league.\n";
constexpr const char* kSameTeam = " A team cannot meet itself.\n";
constexpr const char* kNeedsPair =
    " These teams need more than a lane's 6 places: a pair of lanes, each with --team.\n";
constexpr const char* kNightBowled = " This match has bowled all its games today.\n";
constexpr const char* kNotOnTeams = " That bowler is not on these teams.\n";
constexpr const char* kAlreadyAbsent = " That bowler is already absent.\n";
constexpr const char* kBadLength = " Name must be between 3 and 16 characters long.\n";
constexpr const char* kDuplicate = " The name provided already exists.\n";
constexpr const char* kNobodyBowls = " Somebody must bowl on this lane.\n";
constexpr const char* kNothingToTakeBack = " There is no answer to take back.\n";

// Team and game number of the night's games.
using GameKey = std::pair<std::string, std::int32_t>;

// The sides' bowlers facing each other place by place; the longer list's
// last ones at the end.
std::vector<std::string> facingOrder(const std::vector<std::vector<std::string>>& sides) {
  // Sides {A, B, C} and {X, Y} give A, X, B, Y, C.
  std::vector<std::string> order;
  std::size_t longest = 0;
  for (const auto& side : sides) longest = std::max(longest, side.size());
  for (std::size_t place = 0; place < longest; ++place) {
    for (const auto& side : sides) {
      if (place < side.size()) order.push_back(side[place]);
    }
  }
  return order;
}

}  // namespace

// Taking the date here lets refusalAtStart look up today's games without a begin first.
MatchNight::MatchNight(League league, std::optional<std::pair<std::string, std::string>> teams,
                       std::optional<std::string> laneTeam, MatchSources sources)
    : league_(std::move(league)),
      givenTeams_(std::move(teams)),
      laneTeam_(std::move(laneTeam)),
      sources_(std::move(sources)),
      date_(sources_.today ? sources_.today() : "") {}

// The command line's and the league file's bytes in a message: none of them
// acts on the terminal.
std::string MatchNight::refusalAtStart() {
  if (!givenTeams_) return "";
  const auto& [first, second] = *givenTeams_;
  for (const std::string* name : {&first, &second}) {
    if (teamNamed(league_.teams, *name) == nullptr) {
      return "tenvale: the team '" + escapedText(*name) + "' is not in the league file\n";
    }
  }
  // The refusals are told apart by their text, so that the start can word them with names and
  // counts.
  const std::string refusal = teamsRefusal(first, second);
  if (refusal == kNeedsPair) {
    return "tenvale: " + escapedText(first) + " and " + escapedText(second) + " need " +
           std::to_string(2 * league_.match.teamSize) +
           " places, more than a lane's 6: play them on a pair of lanes, each with --team\n";
  }
  if (refusal == kNightBowled) {
    return "tenvale: " + escapedText(first) + " v " + escapedText(second) + " has bowled its " +
           std::to_string(league_.match.games) + " games today\n";
  }
  return "";
}

std::string MatchNight::teamsRefusal(const std::string& first, const std::string& second) const {
  if (teamNamed(league_.teams, first) == nullptr || teamNamed(league_.teams, second) == nullptr) {
    return kUnknownTeam;
  }
  if (first == second) return kSameTeam;
  // Without a laneTeam_ both teams share the lane: teams of 3 fill its 6 places, teams of 4 would
  // need 8.
  if (!laneTeam_ && 2 * static_cast<std::size_t>(league_.match.teamSize) > kLanePlaces) {
    return kNeedsPair;
  }
  // The next game number depends on the settled teams, so a copy is settled and this night stays
  // as it was. With games 1 to 3 of a 3-game match in the sheet, the copy's next game is 4 and the
  // match is refused.
  MatchNight trial = *this;
  trial.settleTeams(first, second);
  if (trial.nextGame() > league_.match.games) return kNightBowled;
  return "";
}

void MatchNight::begin() {
  absences_ = AbsenceAnswers{};
  places_ = {};
  games_.clear();
  teamsAsked_ = false;
  // The date must be set before settleTeams, which picks today's rows by it.
  date_ = sources_.today ? sources_.today() : "";
  // The command line's match is the run's first; a later registration asks.
  if (firstRegistration_ && givenTeams_) {
    settleTeams(givenTeams_->first, givenTeams_->second);
  } else {
    phase_ = Phase::FirstTeam;
    // A match asked for at the keyboard puts both its teams on this lane.
    laneTeam_.reset();
    teamsAsked_ = true;
  }
  firstRegistration_ = false;
}

void MatchNight::settleTeams(const std::string& first, const std::string& second) {
  // Both names must be in the league: teamNamed gives null for an unknown one, and its result is
  // dereferenced at once.
  teams_ = {*teamNamed(league_.teams, first), *teamNamed(league_.teams, second)};
  std::vector<std::vector<std::string>> rosters;
  for (const std::size_t side : laneSides()) rosters.push_back(teams_[side].bowlers);
  absences_ = AbsenceAnswers{};
  absences_.roster = facingOrder(rosters);
  if (laneTeam_) absences_.otherLane = teams_[1 - laneSides().front()].bowlers;
  // A lane whose bowlers are all vacancies has nobody to ask about.
  if (absences_.roster.empty()) absences_.listEnded = true;
  phase_ = Phase::Absences;
  // This must come before the rows are read, as only games below firstGame_ count as earlier ones.
  firstGame_ = nextGame();
  tonight_.clear();
  earlier_.clear();
  if (sources_.sheetRows) {
    for (const TeamRow& row : sources_.sheetRows()) {
      if (row.date != date_ || row.match != matchName()) continue;
      const bool bowled = row.kind == "bowled" || row.kind == "substitute";
      // Absent and vacant places are left out, so only a handicap somebody bowled with is carried
      // on. The last matching row wins.
      if (bowled) tonight_[row.bowler] = row.handicap;
      // Vacancies share a name; theirs are counted from the set score.
      if (row.game < firstGame_ && row.kind != "vacancy") {
        EarlierGames& earlier = earlier_[row.bowler];
        ++earlier.games;
        earlier.pins += row.score;
      }
    }
  }
  // When no absence question is open, no answer will come to settle the places, so it is done
  // here.
  if (absences_.step() == AbsenceAnswers::Step::Done) settlePlaces();
}

// Gives indexes into teams_ and places_: one when laneTeam_ is set, otherwise both.
std::vector<std::size_t> MatchNight::laneSides() const {
  if (laneTeam_) return {teams_[0].name == *laneTeam_ ? std::size_t{0} : std::size_t{1}};
  return {0, 1};
}

std::string MatchNight::question() const {
  switch (phase_) {
    case Phase::FirstTeam:
      return kFirstTeamQuestion;
    case Phase::SecondTeam:
      return kSecondTeamQuestion;
    case Phase::Absences:
      if (absences_.step() == AbsenceAnswers::Step::AbsentBowler) return kAbsentQuestion;
      if (absences_.step() == AbsenceAnswers::Step::Substitute) {
        return " Please enter a substitute for " + absences_.substituteFor() + ", or none: ";
      }
      return "";
    case Phase::Done:
      break;
  }
  return "";
}

// An empty result means no refusal; other text is a refusal, which leaves the phase as it was.
std::string MatchNight::answer(std::string_view word) {
  if (isUndo(word)) {
    if (phase_ == Phase::SecondTeam) {
      phase_ = Phase::FirstTeam;
      return "";
    }
    // The absences take back their own answers first; only when their undo returns false can the
    // phase go back to the teams.
    if (phase_ == Phase::Absences && absences_.undo()) return "";
    // Before the first absence, the second team comes back when it was asked.
    if (phase_ == Phase::Absences && teamsAsked_) {
      phase_ = Phase::SecondTeam;
      return "";
    }
    return kNothingToTakeBack;
  }
  switch (phase_) {
    case Phase::FirstTeam:
      if (teamNamed(league_.teams, word) == nullptr) return kUnknownTeam;
      // Kept as text until the second name is known, as settleTeams needs both.
      firstAnswer_ = std::string(word);
      phase_ = Phase::SecondTeam;
      return "";
    case Phase::SecondTeam: {
      std::string refusal = teamsRefusal(firstAnswer_, std::string(word));
      if (!refusal.empty()) return refusal;
      settleTeams(firstAnswer_, std::string(word));
      return "";
    }
    case Phase::Absences: {
      switch (absences_.answer(word, hasNameWidth(word))) {
        case AbsenceAnswers::Check::Taken:
          break;
        case AbsenceAnswers::Check::NotOnRoster:
          return kNotOnTeams;
        case AbsenceAnswers::Check::AlreadyAbsent:
          return kAlreadyAbsent;
        case AbsenceAnswers::Check::BadLength:
          return kBadLength;
        case AbsenceAnswers::Check::Duplicate:
          return kDuplicate;
        case AbsenceAnswers::Check::NobodyBowls:
          return kNobodyBowls;
      }
      if (absences_.step() == AbsenceAnswers::Step::Done) settlePlaces();
      return "";
    }
    case Phase::Done:
      break;
  }
  return "";
}

void MatchNight::settlePlaces() {
  // On a pair of lanes the other side's places stay empty, as begin left them, so its bowlers are
  // not added to this lane's games.
  for (const std::size_t side : laneSides()) {
    places_[side] = teamPlaces(
        teams_[side], league_.match, absences_.absences,
        [this](std::string_view bowler) { return ratingOf(bowler); }, sources_.vacancyHandicap);
  }
  phase_ = Phase::Done;
}

NightRating MatchNight::ratingOf(std::string_view bowler) const {
  NightRating rating = sources_.ratingOf
                           ? sources_.ratingOf(bowler, matchNightKey(date_, matchName()))
                           : NightRating{};
  // A handicap already bowled with today replaces the one just reckoned, so a restart cannot
  // change it between games.
  const auto earlier = tonight_.find(bowler);
  if (earlier != tonight_.end()) rating.handicap = earlier->second;
  return rating;
}

std::vector<std::int32_t> MatchNight::handicapsOf(const std::vector<std::string>& bowlers) const {
  std::vector<std::int32_t> handicaps;
  for (const std::string& bowler : bowlers) {
    // A name without a bowling place gets 0 rather than being skipped: the result needs one entry
    // for each name, since finishedGameOf matches handicaps to players by index.
    std::int32_t handicap = 0;
    for (const auto& side : places_) {
      for (const GameBowler& place : side) {
        if (bowlsOnTheLane(place) && place.name == bowler) handicap = place.handicap.value_or(0);
      }
    }
    handicaps.push_back(handicap);
  }
  return handicaps;
}

std::vector<std::string> MatchNight::bowlers() const {
  // Until the second team is accepted, teams_ does not hold the match being asked for and must not
  // be read.
  if (phase_ == Phase::FirstTeam || phase_ == Phase::SecondTeam) return {};
  std::vector<std::vector<std::string>> sides;
  for (const std::size_t side : laneSides()) {
    std::vector<std::string>& names = sides.emplace_back();
    if (phase_ == Phase::Done) {
      for (const GameBowler& place : places_[side]) {
        if (bowlsOnTheLane(place)) names.push_back(place.name);
      }
      continue;
    }
    // As the answers stand: an absent bowler leaves the lane, a substitute joins it.
    for (const std::string& bowler : teams_[side].bowlers) {
      const auto absence = std::find_if(absences_.absences.begin(), absences_.absences.end(),
                                        [&bowler](const Absence& a) { return a.bowler == bowler; });
      if (absence == absences_.absences.end()) {
        names.push_back(bowler);
      } else if (absence->substitute) {
        names.push_back(*absence->substitute);
      }
    }
  }
  return facingOrder(sides);
}

// Sheet rows are matched by this text, so the order of the teams counts: "A v B" and "B v A" are
// different matches.
std::string MatchNight::matchName() const {
  return teams_[0].name + " v " + teams_[1].name;
}

std::int32_t MatchNight::nextGame() const {
  // The highest game number in the sheet decides, not the count of rows: games 1 and 2 give 3, and
  // no rows give 1. Rows of a team on the other lane are passed over, since that lane may be ahead
  // or behind.
  std::int32_t last = 0;
  const std::string match = matchName();
  const auto lane = laneSides();
  const auto onLane = [this, &lane](const std::string& team) {
    return std::any_of(lane.begin(), lane.end(),
                       [&](std::size_t side) { return teams_[side].name == team; });
  };
  if (sources_.sheetRows) {
    for (const TeamRow& row : sources_.sheetRows()) {
      if (row.date == date_ && row.match == match && onLane(row.team)) {
        last = std::max(last, row.game);
      }
    }
  }
  return last + 1;
}

void MatchNight::completeGame(FinishedGame& game) const {
  game.match = matchName();
  for (GameBowler& bowler : game.bowlers) {
    for (const std::size_t side : laneSides()) {
      for (const GameBowler& place : places_[side]) {
        if (!bowlsOnTheLane(place) || place.name != bowler.name) continue;
        bowler.team = place.team;
        bowler.kind = place.kind;
        bowler.standsInFor = place.standsInFor;
        bowler.handicap = place.handicap.value_or(0);
      }
    }
  }
  // Each place that nobody bowls is appended with its set score, so that team totals include it.
  // Completing the same record twice would append these places twice.
  for (const std::size_t side : laneSides()) {
    for (const GameBowler& place : places_[side]) {
      if (bowlsOnTheLane(place)) continue;
      GameBowler& set = game.bowlers.emplace_back(place);
      set.handicap = place.handicap.value_or(0);
    }
  }
}

void MatchNight::gameFinal(const FinishedGame& game) {
  // The record must be completed before it comes here, because gamesWith sums its bowlers by team.
  games_.push_back(game);
}

MatchGames MatchNight::gamesWith(std::int32_t gameNumber, const std::vector<std::string>& names,
                                 const std::vector<std::int32_t>& scores) const {
  const std::string match = matchName();
  std::map<GameKey, TeamGame> sheet;
  if (sources_.sheetRows) {
    for (const TeamRow& row : sources_.sheetRows()) {
      if (row.date == date_ && row.match == match) {
        sheet[{row.team, row.game}].add(row.score, row.handicap);
      }
    }
  }
  // The run's own games stand in for the sheet's rows of them, which may be
  // missing (a write that failed) but are never different.
  std::map<GameKey, TeamGame> own;
  for (const FinishedGame& game : games_) {
    for (const GameBowler& bowler : game.bowlers) {
      own[{bowler.team, game.game}].add(bowler.score, bowler.handicap.value_or(0));
    }
  }
  // The game on the board.
  FinishedGame board;
  board.game = gameNumber;
  for (std::size_t i = 0; i < names.size() && i < scores.size(); ++i) {
    GameBowler& bowler = board.bowlers.emplace_back();
    bowler.name = names[i];
    bowler.score = scores[i];
  }
  completeGame(board);
  // A game that is already final may be in games_ as well as on the board. Without this erase its
  // scores would be added twice: 500 kept and 500 on the board would make 1000.
  for (const std::size_t side : laneSides()) own.erase({teams_[side].name, gameNumber});
  for (const GameBowler& bowler : board.bowlers) {
    own[{bowler.team, gameNumber}].add(bowler.score, bowler.handicap.value_or(0));
  }
  // Assigned, not added: the run's total for a team and game replaces the sheet's, while keys
  // found only in the sheet, such as the other lane's, stay.
  for (const auto& [key, game] : own) sheet[key] = game;

  MatchGames games;
  for (const auto& [key, game] : sheet) {
    for (std::size_t side = 0; side < 2; ++side) {
      if (key.first == teams_[side].name) games.games[side][key.second] = game;
    }
  }
  return games;
}

MatchTable MatchNight::tableFor(std::int32_t gameNumber, const std::vector<std::string>& names,
                                const std::vector<std::int32_t>& scores) const {
  const MatchGames games = gamesWith(gameNumber, names, scores);
  const MatchOutcome outcome = matchOutcome(league_.match, games);
  MatchTable table;
  table.game = gameNumber;
  const bool lastGame = gameNumber >= league_.match.games;
  for (std::size_t side = 0; side < 2; ++side) {
    TeamResult& result = table.teams.emplace_back();
    result.team = teams_[side].name;
    const auto game = games.games[side].find(gameNumber);
    // A side is pending until it has a total for this game, as when the other lane's rows are not
    // in the sheet yet.
    result.pending = game == games.games[side].end();
    if (!result.pending) {
      result.scratch = game->second.scratch;
      result.handicap = game->second.handicap;
    }
    // Games count from 1 and the outcome's list from 0, so game 3 is index 2. The points stay
    // unset when that entry is absent or has no halves.
    const auto index = static_cast<std::size_t>(gameNumber - 1);
    if (index < outcome.games.size() && outcome.games[index].halves) {
      result.gamePoints = pointsText((*outcome.games[index].halves)[side]);
    }
    result.matchPoints = pointsText(outcome.halves[side]);
    // The series total waits until the side has as many game totals as the match has games: in
    // game 3 of 3 with 2 totals found, it stays unset.
    if (lastGame && static_cast<std::int32_t>(games.games[side].size()) >= league_.match.games) {
      result.seriesWithHandicap = outcome.series[side].withHandicap();
    }
    if (lastGame && outcome.seriesHalves)
      result.seriesPoints = pointsText((*outcome.seriesHalves)[side]);
  }
  return table;
}

void MatchNight::addPlacesToSeries(NightSeries& series, MatchTable& table) const {
  // After a restart the run's series lacks the night's earlier games: the sheet has them.
  const auto addEarlier = [this](BowlerSeries& bowler) {
    const auto found = earlier_.find(bowler.name);
    if (found == earlier_.end()) return;
    bowler.earlierGames += found->second.games;
    bowler.earlierTotal += found->second.pins;
  };
  for (BowlerSeries& bowler : series.bowlers) {
    for (const std::size_t side : laneSides()) {
      for (const GameBowler& place : places_[side]) {
        if (place.kind == ScoreKind::Substitute && place.name == bowler.name)
          bowler.mark = SeriesMark::Substitute;
      }
    }
    addEarlier(bowler);
  }
  for (const std::size_t side : laneSides()) {
    for (const GameBowler& place : places_[side]) {
      if (bowlsOnTheLane(place)) continue;
      BowlerSeries& set = table.setPlaces.emplace_back();
      set.name = place.name;
      if (place.kind == ScoreKind::Absent) set.mark = SeriesMark::Absent;
      set.scores.assign(series.gameNumbers.size(), place.score);
      // A set score repeats, so its total is a product: 120 with 2 earlier games in the series is
      // 240. For a vacancy on a night resumed at game 3, firstGame_ - 1 adds 2 more games and
      // another 240.
      set.earlierGames = series.earlierGames;
      set.earlierTotal = series.earlierGames * place.score;
      set.handicap = place.handicap.value_or(0);
      if (place.kind == ScoreKind::Vacancy) {
        set.earlierGames += firstGame_ - 1;
        set.earlierTotal += (firstGame_ - 1) * place.score;
      } else {
        addEarlier(set);
      }
    }
  }
  // The night's count of games too, which decides whether a series shows.
  series.earlierGames += firstGame_ - 1;
}
