#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/prompts.h"
#include "game/game.h"
#include "game/game_script.h"
#include "scoring/scoring_test_support.h"
#include "support/call_log_device.h"
#include "support/console_fixture.h"

namespace {

const std::string kPlayAgain = " Would you like to play again?";

// What stands on the screen from its top-left cell up to the cursor, rows run
// together: a question wraps wherever the cursor happened to be.
std::string textBeforeCursor(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 0; row < screen.cursor().row; ++row) text += screen.rowText(row);
  return text + screen.rowText(screen.cursor().row).substr(0, screen.cursor().column);
}

TEST(Turns, EachPlayerBowlsAWholeFrameInRegistrationOrder) {
  ConsoleFixture console;
  console.type({"3", "Ann", "Bob", "Cyd"});
  Game game;
  ASSERT_TRUE(game.setup());
  ASSERT_EQ(game.currentPlayer, 2);
  ASSERT_EQ(game.frameNumber, 0);

  struct Turn {
    std::string balls;
    int player;
    int frame;
  };
  // A strike takes one ball, an open frame two, a spare two.
  const std::vector<Turn> turns = {
      {"10", 0, 1}, {"3 4", 1, 1}, {"5 5", 2, 1}, {"0 0", 0, 2}, {"10", 1, 2},
  };
  std::vector<std::size_t> framesBefore(3, 0);
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.balls);
    console.type({turn.balls});
    EXPECT_TRUE(game.advanceTurn());
    EXPECT_EQ(game.currentPlayer, turn.player);
    EXPECT_EQ(game.frameNumber, turn.frame);
    // Only the player whose turn it was completed a frame, and exactly one.
    for (std::size_t player = 0; player < 3; ++player) {
      const std::size_t expected =
          framesBefore[player] + (player == static_cast<std::size_t>(turn.player) ? 1 : 0);
      EXPECT_EQ(game.players[player].frames.size(), expected) << player;
      framesBefore[player] = game.players[player].frames.size();
    }
  }
  EXPECT_EQ(console.keyboard().linesRead(), 4 + static_cast<int>(turns.size()));
}

TEST(Turns, WithOnePlayerEveryTurnIsTheNextFrame) {
  ConsoleFixture console;
  console.type({"1", "Ann"});
  Game game;
  ASSERT_TRUE(game.setup());
  EXPECT_EQ(game.currentPlayer, 0);
  for (int frame = 1; frame <= 10; ++frame) {
    console.type({"1 2"});
    EXPECT_TRUE(game.advanceTurn());
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(game.frameNumber, frame);
    EXPECT_EQ(game.players[0].frames.size(), static_cast<std::size_t>(frame));
  }
  EXPECT_EQ(game.players[0].total(), 30);
}

// Registers the players and plays all ten frames of a game; the next
// advanceTurn ends it.
void playGame(ConsoleFixture& console, Game& game, const std::vector<ScriptedPlayer>& players) {
  console.type(gameScript(players));
  ASSERT_TRUE(game.setup());
  for (int turn = 0; turn < 10 * static_cast<int>(players.size()); ++turn) {
    ASSERT_TRUE(game.advanceTurn());
  }
  ASSERT_EQ(game.frameNumber, 10);
}

TEST(GameEnd, AfterTheLastTenthFrameTheGameAsksToPlayAgain) {
  ConsoleFixture console;
  Game game;
  playGame(console, game, {{"Ann", repeatedBalls(0, 20)}, {"Bob", repeatedBalls(10, 12)}});
  console.type({"no"});
  const int readsBefore = console.keyboard().linesRead();
  EXPECT_FALSE(game.advanceTurn());
  EXPECT_EQ(console.keyboard().linesRead(), readsBefore + 1);
  EXPECT_TRUE(textBeforeCursor(console.shots().back()).ends_with(kPlayAgain + " "));
  // Nothing changes: the results stay, with the question and its answer.
  EXPECT_EQ(game.frameNumber, 11);
  EXPECT_EQ(game.currentPlayer, 0);
  EXPECT_EQ(game.gameNumber, 1);
  ASSERT_EQ(game.players.size(), 2u);
  EXPECT_EQ(game.players[0].total(), 0);
  EXPECT_EQ(game.players[1].total(), 300);
  std::string shown = textBeforeCursor(console.screen());
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_TRUE(shown.ends_with(kPlayAgain + " no"));
}

TEST(GameEnd, OnlyAYesStartsTheNextGame) {
  struct AnswerCase {
    std::string answer;
    bool again;
  };
  const std::vector<AnswerCase> cases = {
      {"y", true},     {"Y", true},   {"yes", true}, {"YES", true},
      {"yEs", true},   {"n", false},  {"no", false}, {"yeah", false},
      {"yes!", false}, {"ye", false}, {"0", false},  {"Yes,", false},
  };
  for (const AnswerCase& answer : cases) {
    SCOPED_TRACE(answer.answer);
    ConsoleFixture console;
    Game game;
    playGame(console, game, {{"Ann", repeatedBalls(1, 20)}, {"Bob", repeatedBalls(2, 20)}});
    // A name of the game before may be taken again, by any player.
    console.type({answer.answer, "1", "Bob"});
    EXPECT_EQ(game.advanceTurn(), answer.again);
    if (answer.again) {
      EXPECT_EQ(game.gameNumber, 2);
      ASSERT_EQ(game.players.size(), 1u);
      EXPECT_EQ(game.players[0].name, "Bob");
      EXPECT_TRUE(game.players[0].frames.empty());
      EXPECT_EQ(game.frameNumber, 0);
      EXPECT_EQ(game.currentPlayer, 0);
      EXPECT_EQ(game.laneNumber, 1);
    } else {
      EXPECT_EQ(game.gameNumber, 1);
      EXPECT_EQ(game.players.size(), 2u);
    }
  }
}

TEST(GameEnd, AReplayRegistersFromTheStartWithTitleAndSize) {
  CallLogConsole console(ScreenBuffer({84, 30}, {200, 100}));
  CallLogDevice& log = console.device();
  Game game;
  playGame(console, game, {{"Ann", repeatedBalls(0, 20)}});
  // Whatever size the game left, the new registration starts at 84 x 30.
  ASSERT_TRUE(log.screen().setSize({100, 40}));
  log.forget();
  console.type({"yes", "0", "2", "Ann", "Cyd"});
  EXPECT_TRUE(game.advanceTurn());
  const std::vector<std::string>& calls = log.calls();
  const auto title = std::find(calls.begin(), calls.end(), "title Tenvale Bowling!");
  ASSERT_NE(title, calls.end());
  ASSERT_GE(calls.end() - title, 5);
  EXPECT_EQ(std::vector<std::string>(title + 1, title + 5),
            (std::vector<std::string>{"window 0,0-99,29", "buffer 100x30", "window 0,0-83,29",
                                      "buffer 84x30"}));
  EXPECT_EQ(game.gameNumber, 2);
  ASSERT_EQ(game.players.size(), 2u);
  EXPECT_EQ(game.players[0].name, "Ann");
  EXPECT_EQ(game.players[1].name, "Cyd");
  EXPECT_EQ(game.currentPlayer, 1);
  EXPECT_EQ(game.frameNumber, 0);
  // The count was asked again, and a refused count asked once more.
  const std::vector<ScreenBuffer>& shots = log.shots();
  ASSERT_GE(shots.size(), 4u);
  for (std::size_t read = shots.size() - 4; read < shots.size() - 2; ++read) {
    EXPECT_EQ(shots[read].trimmedRowText(shots[read].cursor().row),
              " Please enter the number of players (1-6):");
  }
}

TEST(GameEnd, AtTheEndOfInputTheRestOfTheBallsAreGuttersAndThePlayAgainIsNo) {
  ConsoleFixture console;
  console.type({"2", "Ann", "Bob", "10 10 3"});
  Game game;
  ASSERT_TRUE(game.setup());
  int turns = 0;
  while (game.advanceTurn()) ASSERT_LT(++turns, 21);
  EXPECT_EQ(turns, 20);
  EXPECT_TRUE(inputEnded());
  EXPECT_EQ(game.gameNumber, 1);
  EXPECT_EQ(game.frameNumber, 11);
  // The three balls went to Ann, Bob and Ann in turn; every later ball was 0.
  EXPECT_EQ(game.players[0].frames, concat(std::vector<FrameRecord>{{10, 0, 0, 13}, {3, 0, 0, 3}},
                                           repeated({0, 0, 0, 0}, 8)));
  EXPECT_EQ(game.players[1].frames,
            concat(std::vector<FrameRecord>{{10, 0, 0, 10}}, repeated({0, 0, 0, 0}, 9)));
}

}  // namespace
