/*
 * Builds a team's places for a night by walking its roster, checking each name against the
 * absences, then padding with vacancies. Ratings come through the caller's callback, and the lane
 * test reads the kinds that are set here.
 */
#include "league/team_places.h"

#include <algorithm>

namespace {

GameBowler vacancyOf(const Team& team, const MatchRules& rules,
                     std::optional<std::int32_t> vacancyHandicap) {
  GameBowler place;
  place.name = kVacancyName;
  place.team = team.name;
  place.kind = ScoreKind::Vacancy;
  place.score = rules.vacancyScore;
  place.handicap = vacancyHandicap;
  return place;
}

}  // namespace

std::vector<GameBowler> teamPlaces(const Team& team, const MatchRules& rules,
                                   const std::vector<Absence>& absences, const RatingOf& ratingOf,
                                   std::optional<std::int32_t> vacancyHandicap) {
  std::vector<GameBowler> places;
  for (const std::string& bowler : team.bowlers) {
    // The first absence naming the bowler counts; one for a name off the roster has no effect.
    const auto absence = std::find_if(absences.begin(), absences.end(),
                                      [&bowler](const Absence& a) { return a.bowler == bowler; });
    GameBowler place;
    place.team = team.name;
    if (absence == absences.end()) {
      place.name = bowler;
      place.handicap = ratingOf(bowler).handicap;
    } else if (absence->substitute) {
      place.name = *absence->substitute;
      place.kind = ScoreKind::Substitute;
      place.standsInFor = bowler;
      // A substitute bowls on their own handicap, not the absent bowler's.
      place.handicap = ratingOf(place.name).handicap;
    } else {
      const NightRating rating = ratingOf(bowler);
      place.name = bowler;
      place.kind = ScoreKind::Absent;
      if (rating.average) {
        // With a penalty of 10, an average of 150 sets 140, and one of 6 sets 0, not -4.
        place.score = std::max(0, *rating.average - rules.absentPenalty);
        place.handicap = rating.handicap;
      } else {
        place.score = rules.vacancyScore;
        place.handicap = vacancyHandicap;
      }
    }
    places.push_back(std::move(place));
  }
  // A roster longer than teamSize keeps all its places. A negative size counts as 0, since the
  // cast would make it huge.
  while (places.size() < static_cast<std::size_t>(std::max(rules.teamSize, 0))) {
    places.push_back(vacancyOf(team, rules, vacancyHandicap));
  }
  return places;
}

bool bowlsOnTheLane(const GameBowler& place) {
  return place.kind == ScoreKind::Bowled || place.kind == ScoreKind::Substitute;
}
