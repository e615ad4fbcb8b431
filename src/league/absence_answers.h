#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/team_places.h"

// The answers a match takes before its first game: the absent bowlers one at
// a time until "none", then for each of them a substitute's name or "none".
// Each answer can be taken back, the last first.
struct AbsenceAnswers {
  enum class Step { AbsentBowler, Substitute, Done };
  enum class Check {
    Taken,
    NotOnRoster,    // not a bowler of the lane's teams
    AlreadyAbsent,  // named absent already
    BadLength,      // a substitute's name the registration would refuse for its width
    Duplicate,      // a substitute's name already on the lane, or on the match's other lane
    NobodyBowls,    // every place would be absent: the lane would have no game
  };

  std::vector<std::string> roster;  // the lane's teams' bowlers, in lane order
  // On a pair of lanes, the other lane's team: a substitute here taking one
  // of their names would merge two bowlers' games on the sheet.
  std::vector<std::string> otherLane;
  std::vector<Absence> absences;  // in the order named
  bool listEnded = false;
  std::size_t substitutesAnswered = 0;

  Step step() const;
  // The absent bowler the substitute question is about.
  const std::string& substituteFor() const { return absences[substitutesAnswered].bowler; }
  // `fitsAName`: whether the registration would take the word's width.
  Check answer(std::string_view word, bool fitsAName);
  // False when there is no answer to take back.
  bool undo();
};

// "none" in any letter case.
bool isNone(std::string_view answer);
