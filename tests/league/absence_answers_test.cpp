/*
 * Feeds typed answers to AbsenceAnswers one by one and checks the verdict on each, the absences
 * collected and the question reached. The answers run in two rounds: first the absent bowlers are
 * named, until "none" or until the whole roster is named, then each of them gets a substitute or
 * "none". So the same word means different things depending on the answers before it, and their
 * order in each case matters.
 */
#include "league/absence_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Check = AbsenceAnswers::Check;

struct Answer {
  std::string word;  // "<undo>" takes the last answer back
  // For "<undo>" only Taken or not matters: Taken expects undo() to return true, any other value
  // false.
  Check check = Check::Taken;
};

// The absences and the step are those expected after the last answer; the absences stand in the
// order they were named, not in roster order.
struct AnswersCase {
  std::string name;
  std::vector<Answer> answers;
  std::vector<Absence> absences;
  AbsenceAnswers::Step step;
};

// The length verdict is worked out here and passed in with the word: "Zo" has 2 characters and
// gives BadLength, "Zed" has 3 and is taken.
bool fits(const std::string& word) {
  return word.size() >= 3 && word.size() <= 16;
}

TEST(AbsenceAnswers, OnAPairOfLanesNoSubstituteTakesANameOfTheOtherLane) {
  AbsenceAnswers answers;
  answers.roster = {"Ann", "Bob"};
  answers.otherLane = {"Dee", "Eve"};
  EXPECT_EQ(answers.answer("Dee", true), Check::NotOnRoster) << "absent only from this lane";
  EXPECT_EQ(answers.answer("Ann", true), Check::Taken);
  EXPECT_EQ(answers.answer("none", true), Check::Taken);
  EXPECT_EQ(answers.answer("Eve", true), Check::Duplicate);
  EXPECT_EQ(answers.answer("Zed", true), Check::Taken);
  // The refused names left nothing behind, and the index below needs an entry to read.
  ASSERT_EQ(answers.absences.size(), 1U);
  EXPECT_EQ(answers.absences[0].substitute, "Zed");
}

TEST(AbsenceAnswers, EachRunOfAnswersGivesItsAbsences) {
  using Step = AbsenceAnswers::Step;
  const std::vector<AnswersCase> cases = {
      {"none at once: everyone is here", {{"NONE"}}, {}, Step::Done},
      {"an absent bowler's score stands",
       {{"Ann"}, {"none"}, {"None"}},
       {{"Ann", std::nullopt}},
       Step::Done},
      {"a substitute for one, the absent score for the other",
       {{"Ann"}, {"Dee"}, {"none"}, {"Zed"}, {"none"}},
       {{"Ann", "Zed"}, {"Dee", std::nullopt}},
       Step::Done},
      {"names match as at the registration, letter case counting",
       {{"ann", Check::NotOnRoster}, {"Ann"}, {"Ann", Check::AlreadyAbsent}, {"none"}},
       {{"Ann", std::nullopt}},
       Step::Substitute},
      {"a substitute's name follows the registration's rules",
       {{"Ann"},
        {"none"},
        {"Zo", Check::BadLength},
        {"Bob", Check::Duplicate},
        {"Ann", Check::Duplicate},
        {"Zed"}},
       {{"Ann", "Zed"}},
       Step::Done},
      {"two substitutes are never alike",
       {{"Ann"}, {"Bob"}, {"none"}, {"Zed"}, {"Zed", Check::Duplicate}, {"Zoe"}},
       {{"Ann", "Zed"}, {"Bob", "Zoe"}},
       Step::Done},
      {"undo takes the last answer back, one at a time",
       {{"Ann"}, {"Bob"}, {"none"}, {"Zed"}, {"<undo>"}, {"<undo>"}, {"<undo>"}, {"Dee"}, {"none"}},
       {{"Ann", std::nullopt}, {"Dee", std::nullopt}},
       Step::Substitute},
      {"undo with nothing answered changes nothing",
       {{"<undo>", Check::NotOnRoster}, {"Bob"}},
       {{"Bob", std::nullopt}},
       Step::AbsentBowler},
      {"with everyone named the list ends by itself; undo reopens it",
       {{"Ann"}, {"Bob"}, {"Dee"}, {"<undo>"}, {"Dee"}, {"Zed"}, {"none"}, {"none"}},
       {{"Ann", "Zed"}, {"Bob", std::nullopt}, {"Dee", std::nullopt}},
       Step::Done},
      {"somebody bowls on the lane",
       {{"Ann"}, {"Bob"}, {"Dee"}, {"none"}, {"none"}, {"none", Check::NobodyBowls}, {"Zed"}},
       {{"Ann", std::nullopt}, {"Bob", std::nullopt}, {"Dee", "Zed"}},
       Step::Done},
  };
  for (const AnswersCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, since answers pile up in it.
    AbsenceAnswers answers;
    answers.roster = {"Ann", "Dee", "Bob"};
    for (const Answer& answer : c.answers) {
      if (answer.word == "<undo>") {
        // Each undo drops one answer, whichever round it came from: after Ann, Bob, none, Zed,
        // three undos remove Zed, the none and Bob, so the list of absent bowlers is open again
        // with Ann on it.
        EXPECT_EQ(answers.undo(), answer.check == Check::Taken);
        continue;
      }
      EXPECT_EQ(answers.answer(answer.word, fits(answer.word)), answer.check) << answer.word;
    }
    EXPECT_EQ(answers.absences, c.absences);
    EXPECT_EQ(answers.step(), c.step);
  }
}

TEST(AbsenceAnswers, TheSubstituteQuestionNamesEachAbsentBowlerInTurn) {
  AbsenceAnswers answers;
  answers.roster = {"Ann", "Dee", "Bob"};
  answers.answer("Bob", true);
  answers.answer("Ann", true);
  // This "none" closes the list of absent bowlers; the next one answers for Bob, and the question
  // moves on to Ann.
  answers.answer("none", true);
  EXPECT_EQ(answers.substituteFor(), "Bob");
  answers.answer("none", true);
  EXPECT_EQ(answers.substituteFor(), "Ann");
}

}  // namespace
