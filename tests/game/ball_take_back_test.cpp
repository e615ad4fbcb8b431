#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "console/prompts.h"
#include "game/game_script.h"
#include "scoring/scoring_test_support.h"
#include "support/game_lines.h"
#include "support/scripted_game.h"

namespace {

// A whole game typed ball by ball, one a line, in the order of turns.
struct TypedGame {
  std::vector<std::string> registration;
  std::vector<int> balls;
};

// The balls of every player, in the order they are bowled: frame by frame,
// each player's whole frame in turn.
std::vector<int> ballsInTurnOrder(const std::vector<std::vector<int>>& playersBalls) {
  std::vector<std::vector<std::vector<int>>> frames;
  for (const std::vector<int>& balls : playersBalls) frames.push_back(framesOf(balls));
  return inTurnOrder(frames);
}

// Strikes, spares and open frames, a spare of 0 and 10, a double, and a tenth
// frame of a strike, 7 and 2.
const std::vector<int> kAnn = {3, 4, 10, 7, 3, 5, 2, 10, 10, 4, 5, 0, 10, 6, 4, 10, 7, 2};
// A spare, a turkey and a perfect tenth frame.
const std::vector<int> kBob = {9, 0, 5, 5, 10, 0, 0, 2, 3, 10, 10, 10, 1, 1, 10, 10, 10};
// An open tenth frame.
const std::vector<int> kCyd = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 3, 7, 2};

TypedGame soloGame() {
  return {{"1", "Ann"}, kAnn};
}
TypedGame pairGame() {
  return {{"2", "Ann", "Bob"}, ballsInTurnOrder({kAnn, kBob})};
}

std::vector<std::string> linesOf(const std::vector<int>& balls, std::size_t from, std::size_t to) {
  std::vector<std::string> lines;
  for (std::size_t i = from; i < to; ++i) lines.push_back(std::to_string(balls[i]));
  return lines;
}

// The game as it should have been typed, with `answers` typed before its ball
// `at`: mistaken balls and undos, and perhaps the first `skip` right balls from
// `at` on. With `inputEnds` the input ends after the answers (and the right
// game's after its first `at` balls); otherwise the game ends with a no.
struct TakeBackCase {
  const char* name;
  TypedGame game;
  std::size_t at;
  std::vector<std::string> answers;
  std::size_t skip = 0;
  bool inputEnds = false;
};

std::vector<std::string> rightScript(const TakeBackCase& test) {
  const std::vector<int>& balls = test.game.balls;
  std::vector<std::string> lines = test.game.registration;
  const std::vector<std::string> typed = linesOf(balls, 0, test.inputEnds ? test.at : balls.size());
  lines.insert(lines.end(), typed.begin(), typed.end());
  if (!test.inputEnds) lines.push_back("n");
  return lines;
}

std::vector<std::string> answersAfterRegistration(const TakeBackCase& test) {
  const std::vector<int>& balls = test.game.balls;
  std::vector<std::string> lines = linesOf(balls, 0, test.at);
  lines.insert(lines.end(), test.answers.begin(), test.answers.end());
  if (test.inputEnds) return lines;
  const std::vector<std::string> rest = linesOf(balls, test.at + test.skip, balls.size());
  lines.insert(lines.end(), rest.begin(), rest.end());
  lines.push_back("n");
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> found;
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string::npos) {
    const std::size_t end = line.find(' ', start);
    found.push_back(line.substr(start, end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
  }
  return found;
}

bool startsWith(const std::vector<int>& whole, const std::vector<int>& part) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

std::string shownText(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 0; row < screen.size().row; ++row) text += screen.trimmedRowText(row) + '\n';
  return text + "cursor " + std::to_string(screen.cursor().column) + "," +
         std::to_string(screen.cursor().row);
}

std::vector<TakeBackCase> takeBackCases() {
  const TypedGame solo = soloGame();
  const TypedGame pair = pairGame();
  const std::size_t soloEnd = solo.balls.size();
  const std::size_t pairEnd = pair.balls.size();
  const std::size_t bobsTenth = pairEnd - 3;  // Bob's tenth frame is three strikes
  return {
      {"the game's first ball", solo, 0, {"8", "undo"}},
      {"a second ball", solo, 1, {"6", "undo"}},
      {"a strike by mistake, taken back in the next frame", solo, 0, {"10", "undo"}},
      {"the first bonus ball of a strike", solo, 3, {"9", "undo"}},
      {"the second bonus ball of a strike", solo, 4, {"2", "undo"}},
      {"the bonus ball of a spare", solo, 5, {"9", "undo"}},
      {"a ball owed to two strikes", solo, 9, {"8", "undo"}},
      {"a spare by mistake", solo, 10, {"6", "undo"}},
      {"two mistakes, taken back in turn across a frame", solo, 3, {"9", "0", "undo", "undo"}},
      {"the tenth frame's first ball", solo, 15, {"3", "undo"}},
      {"the tenth frame's second ball", solo, 16, {"10", "undo"}},
      {"the tenth frame's third ball, at the play-again question", solo, 17, {"1", "undo"}},
      {"a spare by mistake in an open tenth frame, at its third ball",
       {{"1", "Cyd"}, kCyd},
       19,
       {"3", "undo"}},
      {"a right last ball taken back at the play-again question", solo, soloEnd, {"undo", "2"}},
      {"any letter case", solo, 3, {"9", "Undo", "6", "UNDO", "8", "uNdO"}},
      {"at the game's first ball undo is refused", solo, 0, {"undo", "UNDO"}},
      {"repeated to the start and once more, then typed again",
       solo,
       5,
       {"undo", "undo", "undo", "undo", "undo", "undo", "3", "4", "10", "7", "3"}},
      {"words on one line are read in turn", solo, 3, {"9 undo 7"}, 1},
      {"undo then a mistake on one line", solo, 3, {"9", "undo 1 undo"}},
      {"the input ends after the undo", solo, 9, {"8", "undo"}, 0, true},
      {"a second ball that ends the frame, taken back at the next player's",
       pair,
       1,
       {"6", "undo"}},
      {"a strike by mistake, taken back at the next player's", pair, 0, {"10", "undo"}},
      {"back across two players' frames", pair, 4, {"undo", "undo", "undo", "4", "9", "0"}},
      {"the first player's tenth frame, from the last player's", pair, bobsTenth, {"undo", "2"}},
      {"the last player's last ball, at the play-again question", pair, pairEnd, {"undo", "10"}},
      {"names that spell undo are names",
       {{"undo", "2", "Undo", "undo"}, ballsInTurnOrder({kAnn, kCyd})},
       0,
       {"undo", "5", "undo"}},
  };
}

// Typing a mistake and taking it back leaves the game that was meant: at every
// question where the balls taken so far are the meant game's first ones, the
// screen is exactly the one it showed at that ball; and the frames, totals and
// results end the same.
TEST(BallTakeBack, LeavesTheGameAsIfTheMistakeHadNeverBeenTyped) {
  for (const TakeBackCase& test : takeBackCases()) {
    SCOPED_TRACE(test.name);
    const ScriptedGame right = playScriptedGame(rightScript(test), {84, 30}, {84, 46});
    const std::vector<std::string> answers = answersAfterRegistration(test);
    std::vector<std::string> script = test.game.registration;
    script.insert(script.end(), answers.begin(), answers.end());
    const ScriptedGame mended = playScriptedGame(script, {84, 30}, {84, 46});

    // Each typed line is read at a screen of its own.
    const std::size_t registrationReads = test.game.registration.size();
    std::vector<int> taken;
    std::size_t compared = 0;
    for (std::size_t read = registrationReads; read < mended.screens.size(); ++read) {
      const std::size_t line = read - registrationReads;
      if (startsWith(test.game.balls, taken)) {
        const std::size_t rightRead = registrationReads + taken.size();
        ASSERT_LT(rightRead, right.screens.size()) << "read " << read;
        EXPECT_EQ(shownText(mended.screens[read]), shownText(right.screens[rightRead]))
            << "read " << read << " after " << taken.size() << " balls";
        EXPECT_EQ(mended.screens[read], right.screens[rightRead]) << "read " << read;
        ++compared;
      }
      if (line >= answers.size()) continue;
      for (const std::string& word : words(answers[line])) {
        if (isUndo(word)) {
          if (!taken.empty()) taken.pop_back();
        } else if (word != "n") {
          taken.push_back(std::stoi(word));
        }
      }
    }
    EXPECT_GE(compared, right.screens.size() - registrationReads);
    EXPECT_EQ(mended.game.players, right.game.players);
    EXPECT_EQ(mended.game.balls, right.game.balls);
    EXPECT_EQ(mended.game.frameNumber, right.game.frameNumber);
    EXPECT_EQ(mended.game.currentPlayer, right.game.currentPlayer);
    EXPECT_EQ(mended.game.gameNumber, right.game.gameNumber);
    EXPECT_EQ(shownText(mended.finalScreen), shownText(right.finalScreen));
    EXPECT_EQ(mended.finalScreen, right.finalScreen);
  }
}

}  // namespace
