/*
 * Builds the sentence naming the best contender or those who tie for it. The text is first made as
 * a list of words, then laid out in lines, so that whatever is one entry in the list stays on one
 * line.
 */
#include "screens/best_sentence.h"

#include <cstddef>

#include "console/console_operations.h"
#include "platform/text/listed_names.h"
#include "screens/best_total.h"

namespace {

std::vector<std::string> wordsOf(std::string_view lead, const std::vector<Contender>& contenders) {
  BestTotal best;
  for (const Contender& contender : contenders) best.offer(contender.name, contender.value);
  std::vector<std::string> words;
  for (std::size_t start = 0; start < lead.size();) {
    std::size_t end = lead.find(' ', start);
    if (end == std::string_view::npos) end = lead.size();
    words.emplace_back(lead.substr(start, end - start));
    start = end + 1;
  }
  // More than one name is left only when several reached the same best value.
  if (best.names.size() > 1) words.insert(words.end(), {"a", "tie", "between"});
  const std::vector<std::string> names = listedWords(best.names);
  words.insert(words.end(), names.begin(), names.end());
  words.insert(words.end(), {"with", std::to_string(best.total), "points"});
  return words;
}

std::vector<std::string> wrapped(const std::vector<std::string>& words, int width) {
  std::vector<std::string> lines(1);
  for (const std::string& word : words) {
    // The 1 is the joining space: at width 12, "Ann with" and "150" take 8 + 1 + 3 and just fit. A
    // word wider than the line still goes in whole, on a line of its own.
    const bool fits = columnWidth(lines.back()) + 1 + columnWidth(word) <= width;
    if (!lines.back().empty() && !fits) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

}  // namespace

std::vector<std::string> bestSentence(std::string_view lead,
                                      const std::vector<Contender>& contenders, int width) {
  return wrapped(wordsOf(lead, contenders), width);
}
