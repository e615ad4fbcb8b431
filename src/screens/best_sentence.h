#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One contender for a best: a bowler and what they reached.
struct Contender {
  std::string name;
  std::int32_t value = 0;
};

// "LEAD NAME with N points", or for a tie "LEAD a tie between A, B and C with
// N points": the best of the contenders (all of them who reach it, in their
// order), wrapped between words into lines of at most `width` columns; a name
// is never split.
std::vector<std::string> bestSentence(std::string_view lead,
                                      const std::vector<Contender>& contenders, int width);
