/*
 * Plays whole one-player games from typed lines with fouls among the balls, and checks the frames,
 * marks and totals that come out. scriptOf turns a case of the table into lines, playScriptedGame
 * runs them, and boardMarks reads the marks back off the final screen, so the board is checked
 * apart from the records. A second test types a mistake and an undo and expects the same game as
 * one typed without them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "scoring/scoring_test_support.h"
#include "support/scripted_game.h"

namespace {

// The spellings a bowler may type for a foul; "F" in a case's balls stands
// for each of them in turn.
const std::vector<std::string> kFoulWords = {"f", "F", "foul", "FOUL", "Foul"};
// The flags of a frame's three balls, the last member of a FrameRecord: a 7 and then a foul sets
// the second one.
constexpr std::array<bool, 3> kNone{};
constexpr std::array<bool, 3> kFirst{true, false, false};
constexpr std::array<bool, 3> kSecond{false, true, false};
constexpr std::array<bool, 3> kThird{false, false, true};

struct FoulCase {
  const char* name;
  bool tenthFrame;                  // the balls are the tenth frame's, after nine gutter frames
  std::vector<std::string> balls;   // one a line, then gutters to the game's end
  std::vector<FrameRecord> frames;  // the first frames (or the tenth) as they end
  std::string marks;
  // Gutters add nothing, so this is the sum of the totals in `frames`: 15 + 8 = 23 in the first
  // case.
  int total;
};

// A foul adds 0 to every sum but keeps its own mark and flag. A 10 after a foul is a spare marked
// X, not /, and scores 0 + 10 + the bonus 5 = 15. After a strike, a foul and a 3 are the bonus: 10
// + 0 + 3 = 13.
const std::vector<FoulCase> kFoulCases = {
    {"a foul, then 10: a spare with its bonus",
     false,
     {"F", "10", "5", "3"},
     {{0, 10, 0, 15, kFirst}, {5, 3, 0, 8, kNone}},
     "FX 53",
     23},
    {"a foul, then 7", false, {"F", "7"}, {{0, 7, 0, 7, kFirst}}, "F7", 7},
    {"a foul on the second ball: only the first counts",
     false,
     {"7", "F"},
     {{7, 0, 0, 7, kSecond}},
     "7F",
     7},
    {"two fouls", false, {"F", "F"}, {{0, 0, 0, 0, {true, true, false}}}, "FF", 0},
    {"after a strike the foul's bonus counts 0",
     false,
     {"10", "F", "3"},
     {{10, 0, 0, 13, kNone}, {0, 3, 0, 3, kFirst}},
     "X- F3",
     16},
    {"the tenth frame's first ball", true, {"F", "10", "5"}, {{0, 10, 5, 15, kFirst}}, "FX5", 15},
    {"the tenth frame's second ball after a strike",
     true,
     {"10", "F", "7"},
     {{10, 0, 7, 17, kSecond}},
     "XF7",
     17},
    {"the tenth frame's second ball of an open frame",
     true,
     {"6", "F"},
     {{6, 0, 0, 6, kSecond}},
     "6F-",
     6},
    {"the tenth frame's third ball after a spare",
     true,
     {"5", "5", "F"},
     {{5, 5, 0, 10, kThird}},
     "5/F",
     10},
    {"the tenth frame's third ball after two strikes",
     true,
     {"10", "10", "F"},
     {{10, 10, 0, 20, kThird}},
     "XXF",
     20},
};

std::vector<std::string> scriptOf(const FoulCase& test, const std::string& foul) {
  std::vector<std::string> lines = {"1", "Ann"};
  // Nine frames of two gutters lead up to the tenth frame.
  const int before = test.tenthFrame ? 18 : 0;
  for (int i = 0; i < before; ++i) lines.push_back("0");
  for (const std::string& ball : test.balls) lines.push_back(ball == "F" ? foul : ball);
  // Gutters to the end; the extra ones are refused at the play-again question.
  for (int i = 0; i < 21; ++i) lines.push_back("0");
  lines.push_back("n");
  return lines;
}

// The marks the board shows for the frames from `first` on, read off the
// screen, in the notation of marksOf.
std::string boardMarks(const ScreenBuffer& screen, std::size_t first, std::size_t count) {
  // The only player's marks stand on row 2, six columns a frame: frame 1 at columns 21 and 23, the
  // tenth (i = 9) at 75 and 77, with its third mark at 79.
  const std::string row = screen.rowText(2);
  std::string marks;
  for (std::size_t i = first; i < first + count; ++i) {
    if (i > first) marks += ' ';
    marks += row[21 + 6 * i];
    marks += row[23 + 6 * i];
    if (i == 9) marks += row[79];
  }
  return marks;
}

TEST(Fouls, CountZeroAreMarkedFAndLeaveTheRackAsAMissWould) {
  for (const FoulCase& test : kFoulCases) {
    for (const std::string& foul : kFoulWords) {
      SCOPED_TRACE(std::string(test.name) + ", typed " + foul);
      const ScriptedGame played = playScriptedGame(scriptOf(test, foul));
      const std::vector<FrameRecord>& frames = played.game.players.at(0).frames;
      // The iterators below may reach the end of frame 10, so a shorter game must stop here.
      ASSERT_EQ(frames.size(), 10u);
      const std::size_t first = test.tenthFrame ? 9 : 0;
      const std::vector<FrameRecord> shown(
          frames.begin() + static_cast<long>(first),
          frames.begin() + static_cast<long>(first + test.frames.size()));
      EXPECT_EQ(shown, test.frames);
      // Nine frames of two marks and a space take 27 characters, so the tenth frame's marks start
      // at index 27.
      EXPECT_EQ(test.tenthFrame ? marksOf(frames).substr(9 * 3) : marksOf(shown), test.marks);
      EXPECT_EQ(boardMarks(played.finalScreen, first, test.frames.size()), test.marks);
      EXPECT_EQ(played.game.players[0].total(), test.total);
    }
  }
}

TEST(Fouls, UndoTakesAFoulBackLikeAnyBall) {
  const std::vector<std::string> registration = {"1", "Ann"};
  struct UndoCase {
    const char* name;
    std::vector<std::string> typed;
    std::vector<std::string> meant;
  };
  const std::vector<UndoCase> cases = {
      {"a foul by mistake", {"foul", "undo", "3", "4"}, {"3", "4"}},
      {"a second ball's foul by mistake", {"7", "F", "undo", "2"}, {"7", "2"}},
      {"a foul meant, after a mistaken count", {"7", "undo", "f", "9"}, {"F", "9"}},
  };
  for (const UndoCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> typed = registration;
    std::vector<std::string> meant = registration;
    typed.insert(typed.end(), test.typed.begin(), test.typed.end());
    meant.insert(meant.end(), test.meant.begin(), test.meant.end());
    // Pointers let one loop extend both scripts in place. The meant balls make one open frame, so
    // 18 gutters fill the other nine and the no meets the play-again question.
    for (std::vector<std::string>* lines : {&typed, &meant}) {
      for (int i = 0; i < 18; ++i) lines->push_back("0");
      lines->push_back("n");
    }
    const ScriptedGame mended = playScriptedGame(typed);
    const ScriptedGame right = playScriptedGame(meant);
    EXPECT_EQ(mended.game.balls, right.game.balls);
    EXPECT_EQ(mended.game.players, right.game.players);
    EXPECT_EQ(mended.finalScreen, right.finalScreen);
  }
}

}  // namespace
