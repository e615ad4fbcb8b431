/*
 * Takes a lane's absences, then their substitutes, one word at a time. No step is stored: it
 * follows from listEnded and from substitutesAnswered against the number of absences, so answer
 * and undo move through the questions by changing those alone. A refused word changes nothing, and
 * the same question stands.
 */
#include "league/absence_answers.h"

#include <algorithm>
#include <cctype>

namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool isNone(std::string_view answer) {
  constexpr std::string_view kNone = "none";
  return answer.size() == kNone.size() &&
         std::equal(answer.begin(), answer.end(), kNone.begin(), [](char a, char b) {
           // The cast matters: tolower is undefined for negative char values, which bytes outside
           // ASCII can be.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// A list ended with no absences goes straight to Done, since 0 < 0 is false.
AbsenceAnswers::Step AbsenceAnswers::step() const {
  if (!listEnded) return Step::AbsentBowler;
  if (substitutesAnswered < absences.size()) return Step::Substitute;
  return Step::Done;
}

AbsenceAnswers::Check AbsenceAnswers::answer(std::string_view word, bool fitsAName) {
  switch (step()) {
    case Step::AbsentBowler: {
      if (isNone(word)) {
        listEnded = true;
        return Check::Taken;
      }
      if (!contains(roster, word)) return Check::NotOnRoster;
      const bool named = std::any_of(absences.begin(), absences.end(),
                                     [word](const Absence& a) { return a.bowler == word; });
      if (named) return Check::AlreadyAbsent;
      absences.push_back({std::string(word), {}});
      // Nobody is left to name.
      if (absences.size() == roster.size()) listEnded = true;
      return Check::Taken;
    }
    case Step::Substitute: {
      if (isNone(word)) {
        // The last answer, with nobody present and no substitute before it.
        const bool lastAnswer = substitutesAnswered + 1 == absences.size();
        // With a roster of 3, all absent, and "none" for the first two, a third "none" finds 2 + 1
        // == 3 and no substitute, and is refused.
        const bool anyoneBowls =
            absences.size() < roster.size() ||
            std::any_of(absences.begin(), absences.end(),
                        [](const Absence& a) { return a.substitute.has_value(); });
        if (lastAnswer && !anyoneBowls) return Check::NobodyBowls;
        ++substitutesAnswered;
        return Check::Taken;
      }
      if (!fitsAName) return Check::BadLength;
      const bool substituting =
          std::any_of(absences.begin(), absences.end(),
                      [word](const Absence& a) { return a.substitute && *a.substitute == word; });
      if (contains(roster, word) || contains(otherLane, word) || substituting)
        return Check::Duplicate;
      absences[substitutesAnswered].substitute = std::string(word);
      ++substitutesAnswered;
      return Check::Taken;
    }
    case Step::Done:
      break;
  }
  return Check::Taken;
}

bool AbsenceAnswers::undo() {
  // Stepping back first makes the index point at the last answer; resetting is harmless if that
  // was "none".
  if (substitutesAnswered > 0) {
    --substitutesAnswered;
    absences[substitutesAnswered].substitute.reset();
    return true;
  }
  // A list ended by "none" is shorter than the roster, so only the "none" is withdrawn. The empty
  // check covers an empty roster, where 0 == 0 would otherwise pop from an empty vector.
  if (listEnded) {
    listEnded = false;
    // The list ended by itself when everyone was named: the last name goes too.
    if (absences.size() == roster.size() && !absences.empty()) absences.pop_back();
    return true;
  }
  if (absences.empty()) return false;
  absences.pop_back();
  return true;
}
