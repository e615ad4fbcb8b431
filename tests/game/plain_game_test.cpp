/*
 * Plays one whole plain game of two bowlers on an in-memory console and checks it from two sides:
 * which calls reached the device, and what text was left on the screen. The answers are queued
 * first and playWholeRun then reads them through to the final no. Afterwards the screen is read
 * back row by row; the opening and closing lines are compared word for word, and the width limit
 * is checked on all of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console_operations.h"
#include "console/prompts.h"
#include "run/application.h"
#include "screens/plain/plain_presentation.h"
#include "support/console_fixture.h"

namespace {

// The in-memory console, counting every call but text: a plain game makes none.
class TextOnlyWatch : public RecordingScreenDevice {
 public:
  using RecordingScreenDevice::RecordingScreenDevice;
  // Counted before it is passed on, so a call the recording device turns down counts too, while
  // the recorded screen behaves as it would without the watch. The overrides below do the same.
  bool setScreenBufferSize(Coord size) override {
    ++calls;
    return RecordingScreenDevice::setScreenBufferSize(size);
  }
  bool setWindowRect(WindowRect window) override {
    ++calls;
    return RecordingScreenDevice::setWindowRect(window);
  }
  bool setTitle(std::u32string_view title) override {
    ++calls;
    return RecordingScreenDevice::setTitle(title);
  }
  bool fillCharacter(char32_t character, std::uint32_t count, Coord first) override {
    ++calls;
    return RecordingScreenDevice::fillCharacter(character, count, first);
  }
  bool fillAttribute(std::uint16_t attributes, std::uint32_t count, Coord first) override {
    ++calls;
    return RecordingScreenDevice::fillAttribute(attributes, count, first);
  }
  bool setCursorPosition(Coord position) override {
    ++calls;
    return RecordingScreenDevice::setCursorPosition(position);
  }
  bool setTextAttribute(std::uint16_t attributes) override {
    ++calls;
    return RecordingScreenDevice::setTextAttribute(attributes);
  }
  int calls = 0;
};

std::vector<std::string> shownLines(const ScreenBuffer& screen) {
  std::vector<std::string> lines;
  // The cursor's own row is included: after the last answer it is empty, which gives the "" that
  // closes the expected end.
  for (int row = 0; row <= screen.cursor().row; ++row) lines.push_back(screen.trimmedRowText(row));
  return lines;
}

// Two bowlers with a foul, an undo, the marks, "score" and a refusal, and the
// keyboard echoing each line as typed: nothing but text reaches the console,
// each answer stands once after its question, and the lines say the game.
TEST(PlainGame, AGameIsLinesOnlyAppendedEachAnswerAfterItsQuestion) {
  // 400 rows have room for the whole game, so nothing scrolls away and row 0 still holds the first
  // line when the screen is read back.
  ConsoleFixtureOn<TextOnlyWatch> console(ScreenBuffer({84, 400}, {200, 400}));
  setAnswersShownAsTyped(true);
  std::vector<std::string> lines = {"2", "Ann", "Bob", "7 /", "f 3", "undo", "4", "score", "x"};
  // After Ann's strike come Bob's frame 2 (2 balls), frames 3 to 9 of both (28), Ann's tenth (2)
  // and the first ball of Bob's tenth (1): 33 balls of no pins. The 11 is then refused at Bob's
  // last ball, and the 0 answers the repeated question.
  for (int ball = 0; ball < 33; ++ball) lines.push_back("-");
  lines.push_back("11");
  lines.push_back("0");
  lines.push_back("n");
  console.type(lines);
  const RunOutcome outcome = playWholeRun({}, {}, {}, 1, std::make_shared<PlainPresentation>());
  // Turned off before the first ASSERT, which leaves the test at once when it fails and would let
  // the setting carry over into later tests.
  setAnswersShownAsTyped(false);

  EXPECT_EQ(console.device().calls, 0);
  EXPECT_EQ(console.screen().scrollCount(), 0u);
  const std::vector<std::string> shown = shownLines(console.screen());
  const std::vector<std::string> start = {
      "Tenvale Bowling: a new game. Answer each question, then Enter.",
      "How many are playing, 1 to 6? 2",
      "Name of player 1, 3 to 16 characters: Ann",
      "Name of player 2, 3 to 16 characters: Bob",
      "Game 1, lane 1, bowling in turn: Ann and Bob.",
      "Answer each ball with a count, x, /, -, f for a foul, undo or score.",
      "Ann, frame 1, ball 1: 7 /",
      "Ann: 7 pins.",
      // The "/" was typed ahead on the line of the 7: repeated after its question.
      "Ann, frame 1, ball 2, 3 pins standing: /",
      "Ann: 3, a spare.",
      "Bob, frame 1, ball 1: f 3",
      "Bob: a foul.",
      "Bob, frame 1, ball 2, 10 pins standing: 3",
      "Bob: 3 pins, an open frame. Frame 1 scored 3, total 3.",
      "Ann, frame 2, ball 1: undo",
      "Took back Bob's frame 1, ball 2: 3 pins.",
      "Bob, frame 1, ball 2, 10 pins standing: 4",
      "Bob: 4 pins, an open frame. Frame 1 scored 4, total 4.",
      "Ann, frame 2, ball 1: score",
      "Ann: no frame scored yet, bowling frame 2.",
      "Bob: 4 through frame 1, bowling frame 2.",
      "Ann, frame 2, ball 1: x",
      "Ann: a strike. Frame 1 scored 20, total 20.",
  };
  // A shorter screen would put begin() + start.size() beyond the end of the vector.
  ASSERT_GE(shown.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + start.size()), start);
  const std::vector<std::string> end = {
      "Bob, frame 10, ball 2, 10 pins standing: 11",
      "Refused: only 10 pins stand.",
      "Bob, frame 10, ball 2, 10 pins standing: 0",
      "Bob: no pins, an open frame. Frame 10 scored 0, total 4.",
      "Game 1 is over.",
      "Ann scored 30.",
      "Bob scored 4.",
      "Ann wins with 30 points.",
      "The team scored 34 points.",
      "Play again? yes for new bowlers, same for these, undo, or no: n",
      "",
  };
  ASSERT_GE(shown.size(), end.size());
  EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<long>(end.size()), shown.end()),
            end);
  for (const std::string& line : shown) EXPECT_LE(columnWidth(line), 80) << line;
  // Frame 1 is 10 + 10 = 20, frame 2 is 10 + 0 + 0 = 10, and the later frames add nothing: 30.
  EXPECT_EQ(outcome.game.players[0].total(), 30);
}

}  // namespace
