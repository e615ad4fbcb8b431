/*
 * Plays scripted games through the application on a fixture console and checks the outcome against
 * known totals and against the same balls bowled by one player alone. The script is typed first,
 * then initialize and run are called in that order, and the game is read back from the
 * application. Further tests cut the input short, down to single bytes, and compare playWholeRun
 * with an application driven step by step. A fresh fixture for each case keeps input and screen
 * from carrying over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompts.h"
#include "game/game_script.h"
#include "run/application.h"
#include "scoring/scoring_test_support.h"
#include "support/console_fixture.h"

namespace {

const std::vector<int> kPerfect = repeatedBalls(10, 12);
const std::vector<int> kGutters = repeatedBalls(0, 20);
// Ten spares of 5 and 5 plus one fill ball make 21 balls; each frame scores 10 + 5 = 15, so the
// game is 150.
const std::vector<int> kFives = repeatedBalls(5, 21);
const std::vector<int> kNines = {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0};
const std::vector<int> kMixed = {10, 7, 3, 9, 0, 10, 0, 8, 8, 2, 0, 6, 10, 10, 10, 8, 1};
// Nine open frames of 1 and 1 give 18, and the tenth gives 10 + 3 + 7 = 20, hence the total of 38
// used below.
const std::vector<int> kTenthStrike37 = concat(repeatedBalls(1, 18), {10, 3, 7});

// The entries of totals and players go together by index: totals[i] is the final score of
// players[i].
struct WholeGame {
  const char* name;
  std::vector<ScriptedPlayer> players;
  std::vector<int> totals;
  std::string refusals;  // typed in front of every frame's balls
};

// The refused answers are above ten, below zero, not a number, and 4294967301, which is 2^32 + 5
// and would pass for a 5 if cut to 32 bits. The string ends in a space so that the frame's first
// real ball stays an answer of its own.
const std::vector<WholeGame> kWholeGames = {
    {"one player, a perfect game", {{"Ann", kPerfect}}, {300}, ""},
    {"two players", {{"Ann", kMixed}, {"Bob", kFives}}, {167, 150}, ""},
    {"two players with refused answers before every frame",
     {{"Ann", kMixed}, {"Bob", kFives}},
     {167, 150},
     "11 -1 abc 4294967301 "},
    {"six players",
     {{"Ann", kGutters},
      {"Bob", kPerfect},
      {"Cyd", kFives},
      {"Dee", kMixed},
      {"Eve", kNines},
      {"Sixteen-bytes-16", kTenthStrike37}},
     {0, 300, 150, 167, 90, 38},
     ""},
};

TEST(Application, PlaysWholeGamesAndKeepsEveryPlayersFramesAndTotal) {
  for (const WholeGame& whole : kWholeGames) {
    SCOPED_TRACE(whole.name);
    ConsoleFixture console;
    console.type(gameScript(whole.players, whole.refusals));
    // Without this answer the input would run out at the question for another game, and the
    // inputEnded check would fail.
    console.type({"no"});
    Application application;
    application.initialize();
    application.run();
    EXPECT_FALSE(inputEnded());
    const Game& game = application.game();
    EXPECT_EQ(game.gameNumber, 1);
    // The counter stands one past the tenth frame once a game is complete.
    EXPECT_EQ(game.frameNumber, 11);
    ASSERT_EQ(game.players.size(), whole.players.size());
    for (std::size_t i = 0; i < whole.players.size(); ++i) {
      SCOPED_TRACE(whole.players[i].name);
      const Player& player = game.players[i];
      EXPECT_EQ(player.name, whole.players[i].name);
      EXPECT_EQ(player.total(), whole.totals[i]);
      // The same balls bowled alone give the same frames: turns never mix.
      Bowler bowler;
      bowlBalls(bowler, whole.players[i].balls);
      EXPECT_EQ(player.frames, bowler.player.frames);
      // Nothing may be left in progress after the last frame: the ball index is back at 0 and
      // current equals an empty record.
      EXPECT_EQ(player.ballIndex, 0u);
      EXPECT_EQ(player.current, FrameRecord{});
    }
  }
}

TEST(Application, AReplayIsANewGameWithTheNextNumber) {
  ConsoleFixture console;
  console.type(gameScript({{"Ann", kGutters}, {"Bob", kFives}}));
  console.type({"Yes"});
  console.type(gameScript({{"Bob", kPerfect}}));
  console.type({"y"});
  console.type(gameScript({{"Ann", kNines}, {"Cyd", kMixed}}));
  // This ends the run just as "no" does, while "Yes" and "y" each led to a further game with its
  // own registration.
  console.type({"nope"});
  Application application;
  application.initialize();
  application.run();
  const Game& game = application.game();
  EXPECT_EQ(game.gameNumber, 3);
  EXPECT_EQ(game.laneNumber, 1);
  ASSERT_EQ(game.players.size(), 2u);
  EXPECT_EQ(game.players[0].name, "Ann");
  EXPECT_EQ(game.players[0].total(), 90);
  EXPECT_EQ(game.players[1].name, "Cyd");
  EXPECT_EQ(game.players[1].total(), 167);
  EXPECT_FALSE(inputEnded());
}

TEST(Application, TheFlagsFollowTheRunAndASecondRunDoesNothing) {
  ConsoleFixture console;
  console.type(gameScript({{"Ann", kGutters}}));
  console.type({"no", "this line is never read"});
  Application application;
  EXPECT_FALSE(application.isInitialized());
  EXPECT_FALSE(application.isRunning());
  application.initialize();
  EXPECT_TRUE(application.isInitialized());
  EXPECT_FALSE(application.isRunning());
  application.run();
  // The flag stays set after run has returned, so it tells that a run was started, not that one is
  // still going on.
  EXPECT_TRUE(application.isRunning());
  // One line is still waiting, so a second run that asked anything would raise this count.
  const int reads = console.keyboard().linesRead();
  application.run();
  EXPECT_EQ(console.keyboard().linesRead(), reads);
}

TEST(Application, EndOfInputDuringRegistrationPlaysNothing) {
  for (const std::string script : {"", "2\n", "2\nAnn\nAnn\n", "1\nab"}) {
    SCOPED_TRACE(script);
    ConsoleFixture console;
    if (!script.empty()) console.keyboard().typeRaw(script);
    Application application;
    application.initialize();
    EXPECT_TRUE(application.isInitialized());
    // Taken after initialize, so that only what run itself adds to the screen or the shots would
    // show up as a difference.
    const std::size_t shots = console.shots().size();
    const ScreenBuffer screen = console.screen();
    application.run();
    EXPECT_EQ(console.shots().size(), shots);
    EXPECT_EQ(console.screen(), screen);
    EXPECT_EQ(application.game().frameNumber, 0);
    for (const Player& player : application.game().players) EXPECT_TRUE(player.frames.empty());
  }
}

// The input may end at any byte; the run must end each time, with every game
// that got its players played to the end on gutters.
TEST(Application, EndOfInputAtEveryByteOfAScriptEndsTheRun) {
  std::vector<std::string> lines = gameScript({{"Ann", kMixed}, {"Bob", kTenthStrike37}});
  lines.push_back("yes");
  for (const std::string& line : gameScript({{"Ann", kFives}})) lines.push_back(line);
  lines.push_back("no");
  const std::string script = joinedLines(lines);

  for (std::size_t length = 1; length <= script.size(); ++length) {
    SCOPED_TRACE("input ends after " + std::to_string(length) + " bytes");
    ConsoleFixture console;
    console.keyboard().typeRaw(script.substr(0, length));
    Application application;
    application.initialize();
    application.run();
    const Game& game = application.game();
    EXPECT_LE(game.gameNumber, 2);
    // Players can be listed before they have names, so a filled last name is what marks a finished
    // registration. Only then are ten frames expected; otherwise none.
    const bool registered = !game.players.empty() && !game.players.back().name.empty();
    for (const Player& player : game.players) {
      EXPECT_EQ(player.frames.size(), registered ? 10u : 0u);
    }
    // Missing balls count as gutters, so the total depends on where the input stops; 150 is
    // certain only with the full script.
    if (length == script.size()) {
      EXPECT_EQ(game.gameNumber, 2);
      ASSERT_EQ(game.players.size(), 1u);
      EXPECT_EQ(game.players[0].total(), 150);
    }
  }
}

// The whole run as the program plays it is the application's run, then a line
// end only when the input ran out.
TEST(WholeRun, IsTheApplicationsRunWithALineEndWhenTheInputRanOut) {
  struct RunCase {
    const char* what;
    std::string typed;
    bool inputEnded;
  };
  const std::vector<RunCase> cases = {
      {"a no to another game", joinedLines(gameScript({{"Ann", kGutters}})) + "no\n", false},
      {"the input ends in the registration", "2\nAnn\n", true},
      {"the input ends at the play-again question", joinedLines(gameScript({{"Ann", kMixed}})),
       true},
      {"the input ends in a replay", joinedLines(gameScript({{"Ann", kMixed}})) + "y\n1\nBob\n5\n",
       true},
  };
  for (const RunCase& run : cases) {
    SCOPED_TRACE(run.what);
    // Both results are copied out of the inner block, whose end destroys the first fixture before
    // the second one is set up.
    ScreenBuffer expected;
    Game expectedGame;
    {
      ConsoleFixture console;
      console.keyboard().typeRaw(run.typed);
      Application application;
      application.initialize();
      application.run();
      expectedGame = application.game();
      expected = console.screen();
    }
    if (run.inputEnded) expected.write("\n");

    ConsoleFixture console;
    console.keyboard().typeRaw(run.typed);
    const RunOutcome outcome = playWholeRun();
    EXPECT_EQ(outcome.inputEnded, run.inputEnded);
    EXPECT_EQ(outcome.game.players, expectedGame.players);
    EXPECT_EQ(outcome.game.gameNumber, expectedGame.gameNumber);
    EXPECT_EQ(console.screen(), expected);
  }
}

}  // namespace
