/*
 * Builds the list as separate words first, so the one-line form only has to join them with blanks.
 */
#include "platform/text/listed_names.h"

#include <cstddef>

std::vector<std::string> listedWords(const std::vector<std::string>& names) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool beforeLast = i + 2 == names.size();
    // Adding 2 to `i` avoids `size() - 2`, which would wrap round for a single name. Of three
    // names, the first gets the comma and the second the "and".
    const bool beforeOthers = i + 2 < names.size();
    words.push_back(names[i] + (beforeOthers ? "," : ""));
    if (beforeLast) words.emplace_back("and");
  }
  return words;
}

std::string listedNames(const std::vector<std::string>& names) {
  std::string line;
  for (const std::string& word : listedWords(names)) {
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}
