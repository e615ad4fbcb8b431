/*
 * Reads answers from std::cin one whitespace-separated word at a time and recognises the words and
 * marks the game takes. The prompting functions write the question, then go through one reader,
 * which works on the stream buffer directly and so sets the stream's end and fail bits itself. It
 * leaves the separator after a word unread, and the next read skips it. The recognisers work on
 * the text alone and touch no stream.
 */
#include "console/prompts.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>

namespace {

// The bytes the C locale classes as space.
bool isWordSeparator(int byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
         byte == '\r';
}

void writePrompt(const char* prompt) {
  std::cout << prompt;
}

// Digits after the value has reached the largest int keep it there.
int appendDigit(int number, int byte) {
  if (number < 0) return number;
  if (byte < '0' || byte > '9') return -1;
  const std::int64_t value = std::int64_t{number} * 10 + (byte - '0');
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

bool answersShownAsTyped = false;

Answer nextWord() {
  Answer word;
  std::streambuf* input = std::cin.rdbuf();
  // An end seen after the last word stands: a terminal would not report it twice.
  if (!std::cin || std::cin.eof() || input == nullptr) {
    std::cin.setstate(std::ios::failbit);
    return word;
  }
  using Traits = std::streambuf::traits_type;
  // Asked before sgetc, which may fetch more input and so hide what was already waiting.
  const std::streamsize pending = input->in_avail();
  std::streamsize taken = 0;
  int byte = input->sgetc();
  while (!Traits::eq_int_type(byte, Traits::eof()) && isWordSeparator(byte)) {
    byte = input->snextc();
    ++taken;
  }
  bool any = false;
  while (!Traits::eq_int_type(byte, Traits::eof()) && !isWordSeparator(byte)) {
    any = true;
    // Bytes past the capacity are dropped from the text but still consumed, so they don't turn up
    // as the next answer.
    if (word.text.size() < kWordCapacity) word.text += Traits::to_char_type(byte);
    word.number = appendDigit(word.number, byte);
    byte = input->snextc();
    ++taken;
  }
  // With "5 7" and Enter typed at once, reading 5 leaves three bytes pending; 7 takes two of them,
  // so it was typed ahead. If only the line end was left, a newly typed 7 makes taken 2 against 1
  // pending.
  word.typedAhead = any && taken <= pending;
  // A word that ends at the end of input still counts; the next read fails.
  if (Traits::eq_int_type(byte, Traits::eof())) std::cin.setstate(std::ios::eofbit);
  if (!any) std::cin.setstate(std::ios::failbit);
  return word;
}

}  // namespace

bool isOneWord(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char byte) {
    return isWordSeparator(static_cast<unsigned char>(byte));
  });
}

void setAnswersShownAsTyped(bool shown) {
  answersShownAsTyped = shown;
}

bool shownAsTyped(const Answer& answer) {
  return answersShownAsTyped && !answer.text.empty() && !answer.typedAhead;
}

std::string readWord() {
  return nextWord().text;
}

bool inputEnded() {
  return !std::cin || std::cin.eof();
}

int promptInt(const char* prompt) {
  return promptAnswer(prompt).number;
}

Answer promptAnswer(const char* prompt) {
  writePrompt(prompt);
  return nextWord();
}

std::string promptWord(const char* prompt) {
  writePrompt(prompt);
  return readWord();
}

// At the end of input the word is empty, which counts as no.
bool promptYesNo(const char* prompt) {
  writePrompt(prompt);
  return isYes(readWord());
}

namespace {

// `word`, lower case, in any letter case.
bool equalsInAnyCase(std::string_view answer, std::string_view word) {
  if (answer.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The shift to upper case holds only for letters, so `word` must consist of them.
    if (answer[i] != word[i] && answer[i] != word[i] - 'a' + 'A') return false;
  }
  return true;
}

}  // namespace

bool isYes(std::string_view answer) {
  if (answer.size() == 1) return answer[0] == 'y' || answer[0] == 'Y';
  return equalsInAnyCase(answer, "yes");
}

bool isUndo(std::string_view answer) {
  return equalsInAnyCase(answer, "undo");
}

bool isFoul(std::string_view answer) {
  return equalsInAnyCase(answer, "f") || equalsInAnyCase(answer, "foul");
}

bool isSame(std::string_view answer) {
  return equalsInAnyCase(answer, "same");
}

bool isScore(std::string_view answer) {
  return equalsInAnyCase(answer, "score");
}

SheetMark sheetMarkOf(std::string_view answer) {
  if (equalsInAnyCase(answer, "x")) return SheetMark::Strike;
  if (answer == "/") return SheetMark::Spare;
  if (answer == "-") return SheetMark::Miss;
  return SheetMark::None;
}
