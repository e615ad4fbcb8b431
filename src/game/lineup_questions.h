#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A registration that asks its own questions, as a league match's does: the
// lane's bowlers come from the teams' rosters, and the questions are which
// teams meet, who is absent and who bowls in their place.
class LineupQuestions {
 public:
  virtual ~LineupQuestions() = default;
  // Called as a registration begins, before the first question.
  virtual void begin() = 0;
  // The next question; empty once every answer is in.
  virtual std::string question() const = 0;
  // Takes the answer; what to say before the question comes again, empty
  // when the answer was taken.
  virtual std::string answer(std::string_view word) = 0;
  // Who bowls on the lane as the answers stand, in the order of turns.
  virtual std::vector<std::string> bowlers() const = 0;
  // The number of the first game, once every answer is in: a night goes on
  // from the games it already has.
  virtual std::int32_t firstGame() const = 0;
};
