/*
 * Checks how typed input becomes answers. Input is split into words, each prompt takes one, and
 * words left on a line answer the prompts that follow, so a new read happens only when none is
 * pending. Once the end of input has been met it stands, and later prompts answer at once with an
 * empty word, the number 0 or a no. The fixture keeps one shot of the screen per read, which shows
 * what stood there while the prompt waited.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "console/prompts.h"
#include "support/console_fixture.h"

namespace {

constexpr const char* kQuestion = " Q? ";

struct NumberCase {
  std::string typed;
  int value;
};

// Three outcomes: the value of a plain digit string, -1 for other words, and INT_MAX for digits
// too large. A stray character outweighs the size, so many digits followed by "x" still give -1.
// 4294967301 is 2 to the 32nd plus 5 and would wrap to a believable 5.
std::vector<NumberCase> numberCases() {
  return {
      {"0", 0},
      {"10", 10},
      {"007", 7},
      {"2147483646", 2147483646},
      {"-1", -1},
      {"-4", -1},
      {"+3", -1},
      {"3a", -1},
      {"a3", -1},
      {"1.5", -1},
      {"4.0", -1},
      {"0x10", -1},
      {"\xD9\xA3", -1},  // a digit of another script is not an ASCII digit
      {"   5", 5},
      {"\t \t8", 8},
      // Too large for 32 bits: never a wrapped value.
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"4294967295", INT_MAX},
      {"4294967301", INT_MAX},
      {"99999999999999999999999", INT_MAX},
      {std::string(5000, '1'), INT_MAX},
      // The value is over all the digits, so leading zeros never saturate it.
      {std::string(5000, '0') + "5", 5},
      {"99999999999999a", -1},
      {std::string(5000, '1') + "x", -1},
      {"x" + std::string(5000, '1'), -1},
  };
}

TEST(PromptInt, GivesTheDecimalValueOfAPlainDigitStringElseMinusOne) {
  for (const NumberCase& number : numberCases()) {
    // Only the first 20 bytes go into the trace, as some words run to 5000.
    SCOPED_TRACE("typed \"" + number.typed.substr(0, 20) + "\" of " +
                 std::to_string(number.typed.size()) + " bytes");
    ConsoleFixture console;
    console.type({number.typed + " 42"});
    EXPECT_EQ(promptInt(kQuestion), number.value);
    // However long, the word was one answer.
    EXPECT_EQ(promptInt(kQuestion), 42);
  }
}

TEST(PromptInt, WritesThePromptAndShowsItBeforeWaiting) {
  ConsoleFixture console;
  std::cout << "before";
  console.type({"6"});
  EXPECT_EQ(promptInt(" Please enter the number of players (1-6): "), 6);
  ASSERT_EQ(console.shots().size(), 1u);
  // Nothing added: no newline, blank or colon, and the answer goes right after it.
  EXPECT_EQ(console.shots()[0].trimmedRowText(0),
            "before Please enter the number of players (1-6):");
  // 6 columns of "before" and 43 of prompt give 49. The trimmed row text loses the prompt's final
  // blank, so the cursor is what proves it was written.
  EXPECT_EQ(console.shots()[0].cursor(), (Coord{49, 0}));
  EXPECT_EQ(console.screen().trimmedRowText(0),
            "before Please enter the number of players (1-6): 6");
}

TEST(Prompts, PendingWordsAnswerTheFollowingQuestionsWithoutWaiting) {
  ConsoleFixture console;
  // Four lines hold eight words for the eight prompts below, so every second prompt is answered
  // from what is left over.
  console.type({"3 4", "first last", "yes Bob", "y\tn"});
  EXPECT_EQ(promptInt(" A: "), 3);
  EXPECT_EQ(promptInt(" B: "), 4);
  EXPECT_EQ(promptWord(" C: "), "first");
  EXPECT_EQ(promptInt(" D: "), -1);  // "last", whatever the question asks
  EXPECT_TRUE(promptYesNo(" E: "));
  EXPECT_EQ(promptWord(" F: "), "Bob");
  EXPECT_TRUE(promptYesNo(" G: "));
  EXPECT_FALSE(promptYesNo(" H: "));
  EXPECT_EQ(console.keyboard().linesRead(), 4);
  // The second prompt of a line is written after the echoed line, and its
  // answer comes without any echo of its own.
  EXPECT_EQ(console.screen().trimmedRowText(0), " A: 3 4");
  EXPECT_EQ(console.screen().trimmedRowText(1), " B:  C: first last");
  EXPECT_EQ(console.screen().trimmedRowText(2), " D:  E: yes Bob");
}

TEST(Prompts, EmptyAndBlankLinesAreNoAnswer) {
  ConsoleFixture console;
  console.type({"", "   ", "\t \r", "7"});
  EXPECT_EQ(promptInt(kQuestion), 7);
  EXPECT_EQ(console.keyboard().linesRead(), 4);
  // The prompt was written once and stayed while the empty lines came.
  ASSERT_EQ(console.shots().size(), 4u);
  EXPECT_EQ(console.shots()[0].trimmedRowText(0), " Q?");
  // Rows below the first must not hold the question, which shows it was not asked again after an
  // empty line.
  for (int row = 1; row < console.screen().size().row; ++row) {
    EXPECT_EQ(console.screen().trimmedRowText(row).find("Q?"), std::string::npos) << row;
  }
}

TEST(Prompts, WordsAreSplitOnTheSixCLocaleSpacesOnly) {
  ConsoleFixture console;
  // The first line holds five of the six separators, and the newline that ends it is the sixth.
  // Bytes 0xA0, 0x85 and 0x1C count as spaces in some other character sets and must stay inside
  // the word here.
  console.type({"a\vb\fc\rd\te f", "g\xA0h\x85i\x1Cj"});
  for (const char* word : {"a", "b", "c", "d", "e", "f", "g\xA0h\x85i\x1Cj"}) {
    EXPECT_EQ(promptWord(kQuestion), word);
  }
}

TEST(PromptWord, KeepsTheWordExactlyAsTyped) {
  const std::vector<std::string> words = {
      "Ann", "ann", "O'Neil-Smith", "50%d%s%n", "\xC3\xA9l\xE8ve\xFF", "\x1B[31mred", "\x7F\x01",
  };
  for (const std::string& word : words) {
    ConsoleFixture console;
    console.type({word});
    EXPECT_EQ(promptWord(kQuestion), word);
  }
}

TEST(Prompts, AWordEndingAtTheEndOfInputIsReadWholeAndEndsTheInput) {
  ConsoleFixture console;
  // Raw pieces carry no newline, so "4" and "2" join into 42 and only the end of input closes the
  // word.
  console.keyboard().typeRaw("4");
  console.keyboard().typeRaw("2");
  EXPECT_EQ(promptInt(kQuestion), 42);
  EXPECT_TRUE(inputEnded());  // met right after the word
  // Whatever comes later, the end of input stands: the next question gets the
  // empty word at once, as a stream at its end gives it.
  console.type({"7"});
  // The empty word counts as 0, not as the -1 of a refused word, so a caller needs inputEnded to
  // tell it from a typed 0.
  EXPECT_EQ(promptInt(kQuestion), 0);
  EXPECT_TRUE(inputEnded());
  EXPECT_EQ(console.keyboard().linesRead(), 2);
}

TEST(Prompts, OnceTheInputHasEndedEveryPromptAnswersAtOnce) {
  ConsoleFixture console;
  console.type({"5"});
  EXPECT_EQ(promptInt(kQuestion), 5);
  // The newline closed the word 5, so the end is not met until the next prompt tries to read.
  EXPECT_FALSE(inputEnded());
  EXPECT_EQ(promptInt(kQuestion), 0);
  EXPECT_TRUE(inputEnded());
  // Lines that arrive after the end are never read.
  console.type({"6", "Ann", "yes"});
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(promptInt(kQuestion), 0);
    EXPECT_EQ(promptWord(kQuestion), "");
    EXPECT_FALSE(promptYesNo(kQuestion));
  }
  EXPECT_TRUE(inputEnded());
  EXPECT_EQ(console.keyboard().linesRead(), 1);
}

TEST(PromptWord, AWordLongerThanItsCapacityKeepsItsStartAndIsStillOneAnswer) {
  ConsoleFixture console;
  std::string word;
  // The alphabet repeats through the word, so a piece lost or swapped between reads would show in
  // the comparison.
  for (std::size_t i = 0; i < 3 * kWordCapacity + 7; ++i) word += static_cast<char>('a' + i % 26);
  // Handed over in pieces, as a long line arrives in several reads.
  console.keyboard().typeRaw(word.substr(0, 5000));
  // substr throws when it starts past the end, so this test needs kWordCapacity to be at least
  // 1665, which makes a word of 5002 letters.
  console.keyboard().typeRaw(word.substr(5000) + " next\n");
  EXPECT_EQ(promptWord(kQuestion), word.substr(0, kWordCapacity));
  // The part beyond the capacity is discarded, not kept as the next answer.
  EXPECT_EQ(promptWord(kQuestion), "next");
  EXPECT_FALSE(inputEnded());
}

TEST(Prompts, AWordSplitAcrossReadsIsOneWord) {
  ConsoleFixture console;
  console.keyboard().typeRaw("1");
  console.keyboard().typeRaw("2");
  // This piece ends one word and begins another, so both joins are tested in a single read.
  console.keyboard().typeRaw("3 y");
  console.keyboard().typeRaw("es\n");
  EXPECT_EQ(promptInt(kQuestion), 123);
  EXPECT_TRUE(promptYesNo(kQuestion));
}

TEST(IsYes, TakesYAndYesInAnyLetterCaseOnly) {
  for (const char* yes : {"y", "Y", "yes", "YES", "Yes", "yEs", "yeS", "YeS"}) {
    EXPECT_TRUE(isYes(yes)) << yes;
  }
  // 0xD9 is 'Y' and 0xF3 is 's' with the top bit set. A comparison that drops that bit or folds
  // case too broadly would take them.
  for (const char* no : {"", "n", "no", "N", "ye", "yess", "yes!", "y.", "yeah", " y", "yes ",
                         "Yse", "yas", "ys", "YE", "\xD9", "\x79\x65\xF3"}) {
    EXPECT_FALSE(isYes(no)) << no;
  }
  // The explicit length keeps the NUL inside the view; measured as a C string this would be a
  // plain "y" and be taken.
  EXPECT_FALSE(isYes(std::string_view("y\0s", 3)));
  EXPECT_FALSE(isYes(std::string(kWordCapacity, 'y')));
}

TEST(IsUndo, TakesUndoInAnyLetterCaseOnly) {
  for (const char* undo : {"undo", "UNDO", "Undo", "uNdO", "undO"}) {
    EXPECT_TRUE(isUndo(undo)) << undo;
  }
  for (const char* other :
       {"", "u", "und", "undoo", "undo!", " undo", "un do", "redo", "0undo", "\xD5NDO"}) {
    EXPECT_FALSE(isUndo(other)) << other;
  }
  // A trailing NUL counts as a fifth character would in "undoo", so the word is refused.
  EXPECT_FALSE(isUndo(std::string_view("und\0", 4)));
}

TEST(IsFoulAndIsSame, TakeTheirWordsInAnyLetterCaseOnly) {
  struct WordCase {
    bool (*judge)(std::string_view);
    std::vector<const char*> taken;
    std::vector<const char*> refused;
  };
  // One refused entry looks like "same" but ends in a letter of another script, so retyping it in
  // ASCII would break the case. The literal with 0xD3 is split because the 'A' after it would
  // otherwise be read as part of the hexadecimal escape.
  const std::vector<WordCase> cases = {
      {isFoul,
       {"f", "F", "foul", "FOUL", "Foul", "fOuL"},
       {"", "ff", "fo", "fou", "fouls", "foul!", " f", "F0", "0", "-", "x", "\xC6"}},
      {isSame,
       {"same", "SAME", "Same", "sAmE"},
       {"", "s", "sam", "samе", "sames", "same!", "yes", "y",
        "\xD3"
        "AME"}},
  };
  for (const WordCase& test : cases) {
    for (const char* word : test.taken) EXPECT_TRUE(test.judge(word)) << word;
    for (const char* word : test.refused) EXPECT_FALSE(test.judge(word)) << word;
  }
  EXPECT_FALSE(isFoul(std::string_view("f\0", 2)));
  EXPECT_FALSE(isSame(std::string_view("sam\0", 4)));
}

TEST(PromptAnswer, GivesTheWordAndItsNumber) {
  ConsoleFixture console;
  // Three words serve the first three prompts, and the fourth meets the end of input.
  console.type({"007 Undo 12x"});
  const Answer number = promptAnswer(kQuestion);
  EXPECT_EQ(number.text, "007");
  EXPECT_EQ(number.number, 7);
  const Answer word = promptAnswer(kQuestion);
  EXPECT_EQ(word.text, "Undo");
  EXPECT_EQ(word.number, -1);
  EXPECT_EQ(promptAnswer(kQuestion).number, -1);
  const Answer none = promptAnswer(kQuestion);
  EXPECT_EQ(none.text, "");
  // An ended input gives 0 where a word that is no number gives -1.
  EXPECT_EQ(none.number, 0);
}

TEST(PromptYesNo, AnythingButAYesIsNo) {
  ConsoleFixture console;
  console.type({"Yes", "no", "yeah", "Y", "1"});
  EXPECT_TRUE(promptYesNo(kQuestion));
  EXPECT_FALSE(promptYesNo(kQuestion));
  EXPECT_FALSE(promptYesNo(kQuestion));
  EXPECT_TRUE(promptYesNo(kQuestion));
  EXPECT_FALSE(promptYesNo(kQuestion));
  // Five lines met five prompts, and nothing tried to read beyond the last one.
  EXPECT_FALSE(inputEnded());
}

}  // namespace
