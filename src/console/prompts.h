#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The questions. Each writes its text, reads one whitespace-delimited word from
// standard input (the keyboard shows what was written before it waits) and
// converts it; the rest of the line stays pending.

// A word keeps its first 4096 bytes, so that a word without end cannot fill
// the memory. Far more than an answer that can be taken needs: a number, or
// a name of at most 16 columns, which in any script is some dozens of bytes.
inline constexpr std::size_t kWordCapacity = 4096;

// One word as read: its first kWordCapacity bytes and the number it spells.
struct Answer {
  std::string text;
  int number = 0;  // as promptInt gives it
  // The word was read already when its question was written: typed ahead on
  // an earlier line, or on the line of an earlier answer.
  bool typedAhead = false;
};

// Whether the keyboard shows what is typed, as a terminal or a console does;
// a pipe or a file does not. Told by the console session.
void setAnswersShownAsTyped(bool shown);
// Whether the answer was shown as it was typed, after its question.
bool shownAsTyped(const Answer& answer);

// -1 for a word that is not all ASCII digits; 0 for no word (end of input);
// values above 2147483647 stay at 2147483647.
int promptInt(const char* prompt);
// For a question that takes a number or a word.
Answer promptAnswer(const char* prompt);
// The word exactly as typed; empty at the end of input.
std::string promptWord(const char* prompt);
bool promptYesNo(const char* prompt);
bool isYes(std::string_view answer);
// "undo" in any letter case: take back the last ball.
bool isUndo(std::string_view answer);
// "f" or "foul" in any letter case: a foul at the ball question.
bool isFoul(std::string_view answer);
// "score" in any letter case: every bowler's total, without taking a turn.
bool isScore(std::string_view answer);
// The score sheet's marks as answers at the ball question.
enum class SheetMark {
  None,
  Strike,  // "x" or "X": all ten pins, where ten stand
  Spare,   // "/": the pins still standing, on the second ball at a rack
  Miss,    // "-": no pins
};
SheetMark sheetMarkOf(std::string_view answer);
// "same" in any letter case: play again with the same bowlers.
bool isSame(std::string_view answer);

// Whether the text could be one answer: not empty, and no byte of it one
// that separates the words.
bool isOneWord(std::string_view text);

// Reads the next word from standard input as the prompts do, without a prompt.
std::string readWord();
// True once the end of standard input has been met, even right after a last
// word; it never recovers.
bool inputEnded();
