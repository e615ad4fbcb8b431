#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/match_rules.h"
#include "sheet/finished_game.h"

// A roster bowler who is not here tonight, and who bowls in their place.
struct Absence {
  std::string bowler;
  std::optional<std::string> substitute;  // none: the bowler's absent score stands
  friend bool operator==(const Absence&, const Absence&) = default;
};

// What a bowler brings to a night: the average and handicap as of its start.
struct NightRating {
  std::optional<std::int32_t> average;
  std::optional<std::int32_t> handicap;
};
using RatingOf = std::function<NightRating(std::string_view bowler)>;

// What a vacancy bowls under: its name on the sheet.
inline constexpr const char* kVacancyName = "vacancy";

// The team's places for a night, in the roster's order and then its vacancies
// up to the team's size: those who bowl (score 0 until they do), substitutes
// in their absent bowler's place, and the set scores of absent bowlers
// (average less the penalty) and vacancies. An absent bowler without an
// average scores as a vacancy. `vacancyHandicap` is that of an average of the
// vacancy score.
std::vector<GameBowler> teamPlaces(const Team& team, const MatchRules& rules,
                                   const std::vector<Absence>& absences, const RatingOf& ratingOf,
                                   std::optional<std::int32_t> vacancyHandicap);

// Whether the place takes turns on the lane.
bool bowlsOnTheLane(const GameBowler& place);
