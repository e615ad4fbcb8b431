#include "screens/plain/plain_presentation.h"

#include <algorithm>

#include "console/console_operations.h"
#include "platform/text/listed_names.h"
#include "screens/plain/plain_lines.h"

namespace {

// A refused word can be any length; its line keeps to the width.
constexpr std::size_t kLongestAnswerShown = 20;

void printLine(const std::string& line) {
  printText(line);
  printText("\n");
}

void printLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printLine(line);
}

std::string withoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void PlainPresentation::answered(const std::string& word, bool shown) {
  if (shown) return;
  // On its question's line: a character takes at most a column a byte, so
  // that many bytes keep the line within the width.
  const auto room = static_cast<std::size_t>(std::max(0, kPlainLineWidth - questionColumns_));
  if (word.size() > std::min(kLongestAnswerShown, room)) {
    // Cut at a character's start, so that no half character is written.
    std::size_t cut = std::min(kLongestAnswerShown, room < 3 ? 0 : room - 3);
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    printLine(word.substr(0, cut) + "...");
    return;
  }
  printLine(word);
}

void PlainPresentation::registrationBegins() {
  printLine("Tenvale Bowling: a new game. Answer each question, then Enter.");
}

std::string PlainPresentation::playerCountQuestion(bool afterRefusal) {
  if (afterRefusal) printLine(plain::playerCountRefusal());
  return asked(plain::playerCountQuestion());
}

std::string PlainPresentation::nameQuestion(const std::vector<Player>&, int index,
                                            NameRefusal refusal) {
  if (refusal != NameRefusal::None) printLine(plain::nameRefusal(refusal));
  return asked(plain::nameQuestion(index));
}

void PlainPresentation::gameBegins(const GameView& game) {
  printLines(plain::gameBegins(game));
}

std::string PlainPresentation::ballQuestion(const BallQuestionView& question) {
  return asked(plain::ballQuestion(question));
}

void PlainPresentation::ballRefused(const BallQuestionView& question, BallRefusal refusal) {
  printLines(plain::wrapped(plain::ballRefusal(question, refusal)));
}

void PlainPresentation::scoreAsked(const GameView& game) {
  printLines(plain::score(game));
}

void PlainPresentation::ballTaken(const BallTaken& ball) {
  printLines(plain::ballTaken(ball));
}

void PlainPresentation::ballTakenBack(const BallTaken& ball) {
  printLine(plain::ballTakenBack(ball));
}

void PlainPresentation::results(const ResultsView& results) {
  printLines(plain::results(results));
}

std::string PlainPresentation::playAgainQuestion() {
  return asked(plain::playAgainQuestion());
}

void PlainPresentation::playAgainRefused(const ResultsView&) {
  printLine("Refused: that was the night's last game; same cannot follow it.");
}

std::string PlainPresentation::asked(std::string question) {
  questionColumns_ = columnWidth(question);
  return question;
}

std::string PlainPresentation::lineupQuestion(const std::vector<Player>& players,
                                              const std::string& question) {
  // The board shows them above every question; by ear once is enough, and
  // again when an absence, a substitute or an undo changes them.
  std::vector<std::string> names;
  for (const Player& player : players) names.push_back(player.name);
  if (!names.empty() && names != lineupSaid_) {
    printLines(plain::wrapped("On the lane, in turn: " + listedNames(names) + "."));
  }
  lineupSaid_ = names;
  std::size_t start = 0;
  for (std::size_t end = question.find('\n'); end != std::string::npos;
       end = question.find('\n', start)) {
    printLines(plain::wrapped(withoutLeadingBlanks(question.substr(start, end - start))));
    start = end + 1;
  }
  return asked(withoutLeadingBlanks(question.substr(start)));
}
