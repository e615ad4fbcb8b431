#include "screens/best_sentence.h"

#include <cstddef>

#include "console/console_operations.h"

namespace {

std::vector<std::string> wordsOf(std::string_view lead, const std::vector<Contender>& contenders) {
  // From the first, not from 0: with a negative handicap a best may be below 0.
  std::int32_t best = contenders.empty() ? 0 : contenders.front().value;
  std::vector<std::string> names;
  for (const Contender& contender : contenders) {
    if (contender.value > best) {
      best = contender.value;
      names.clear();
    }
    if (contender.value == best) names.push_back(contender.name);
  }
  std::vector<std::string> words;
  for (std::size_t start = 0; start < lead.size();) {
    std::size_t end = lead.find(' ', start);
    if (end == std::string_view::npos) end = lead.size();
    words.emplace_back(lead.substr(start, end - start));
    start = end + 1;
  }
  if (names.size() > 1) words.insert(words.end(), {"a", "tie", "between"});
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool beforeLast = i + 2 == names.size();
    const bool beforeOthers = i + 2 < names.size();
    words.push_back(names[i] + (beforeOthers ? "," : ""));
    if (beforeLast) words.push_back("and");
  }
  words.insert(words.end(), {"with", std::to_string(best), "points"});
  return words;
}

std::vector<std::string> wrapped(const std::vector<std::string>& words, int width) {
  std::vector<std::string> lines(1);
  for (const std::string& word : words) {
    const bool fits = columnWidth(lines.back()) + 1 + columnWidth(word) <= width;
    if (!lines.back().empty() && !fits) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

}  // namespace

std::vector<std::string> bestSentence(std::string_view lead, const std::vector<Contender>& contenders,
                                      int width) {
  return wrapped(wordsOf(lead, contenders), width);
}
