/*
 * Plays scripted games to their end and then looks back at single shots, comparing the board in
 * each with one worked out by hand. ballShot finds the shot of a given ball question, boardAt cuts
 * the finished game's scores down to what was known then, and expectBoard compares characters and
 * colours. Tables of scripts and of final frame scores belong together, player by player and frame
 * by frame, so a change in one needs the same change in the other. The last test draws a board
 * directly, without a run, to check how names of different widths are placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_state.h"
#include "run/application.h"
#include "screens/screen_checks.h"
#include "support/console_fixture.h"
#include "support/scoped_locale.h"
#include "support/screen_golden.h"

namespace {

// A shot taken at one ball question, and what the board then holds of each
// player: how many frames are complete and how many of those still wait.
struct Standing {
  // The frame in play does not count until its last ball has fallen.
  std::size_t completed;
  // Counted back from the newest completed frame: 2 after two strikes in a row, 1 after a spare.
  std::size_t pending;
};

// Frame, player and ball count from 0, as in ballShot; players needs one standing for each player,
// in playing order.
struct ShotCase {
  std::size_t frame;
  std::size_t player;
  std::size_t ball;
  std::vector<Standing> players;
};

// The scores are those of the finished game, bonuses included, and each standing hides what was
// not yet known. For the first script below, {2, 1} keeps the scores 20 and 19 and gives the
// totals "20" and "", because the spare in frame 2 still waits.
Board boardAt(const std::vector<PlayerScript>& scripts, const std::vector<std::vector<int>>& scores,
              const std::vector<Standing>& standings, std::size_t current, int game = 1) {
  Board board{game, {}, current};
  for (std::size_t p = 0; p < scripts.size(); ++p) {
    const std::vector<int> shown(scores[p].begin(),
                                 scores[p].begin() + static_cast<long>(standings[p].completed));
    board.players.push_back({scripts[p].name, shownMarks(scripts[p], standings[p].completed),
                             totalsOf(shown, standings[p].pending)});
  }
  return board;
}

// Adds 1 to each index, so a failure names frames, players and balls as the game counts them.
std::string caseName(const ShotCase& shot) {
  return "frame " + std::to_string(shot.frame + 1) + ", player " + std::to_string(shot.player + 1) +
         ", ball " + std::to_string(shot.ball + 1);
}

const std::vector<PlayerScript> kOnePlayer = {
    {"Alexandria-Marie", {"X", "7/", "9-", "X", "X", "-X", "81", "X", "5/", "X37"}}};
// Scores of single frames, not running totals: the strike in frame 1 is 10 + 7 + 3 = 20 and the
// spare in frame 2 is 10 + 9 = 19.
const std::vector<std::vector<int>> kOnePlayerScores = {{20, 19, 9, 20, 20, 18, 9, 20, 20, 20}};

TEST(Scoreboard, OnePlayerGameShowsEveryEntryInPlaceAndLeavesPendingTotalsEmpty) {
  ConsoleFixture console;
  console.type(gameLines(kOnePlayer));
  playWholeRun();

  // Balls of an unfinished frame do not show: at the second ball of frame 2 the 7 has already
  // fallen, yet the board is the same as before it.
  const std::vector<ShotCase> cases = {
      {0, 0, 0, {{0, 0}}},                       // before the first frame only the name shows
      {1, 0, 0, {{1, 1}}},                       // a strike waits for two balls
      {1, 0, 1, {{1, 1}}},                       // and still for one
      {2, 0, 0, {{2, 1}}},                       // the strike is settled, the spare waits
      {3, 0, 0, {{3, 0}}}, {5, 0, 0, {{5, 2}}},  // two strikes in a row both wait
      {5, 0, 1, {{5, 1}}},  // the first is settled by the ball after the second
      {6, 0, 0, {{6, 1}}},  // "-" then "X" is a spare
      {9, 0, 0, {{9, 1}}},  // a spare in frame 9 waits for the tenth frame
      {9, 0, 1, {{9, 0}}}, {9, 0, 2, {{9, 0}}},
  };
  for (const ShotCase& shot : cases) {
    SCOPED_TRACE(caseName(shot));
    // The run is over by now; the shot keeps the screen as it was while this question waited for
    // its answer.
    const ScreenBuffer& screen = console.shots().at(ballShot(kOnePlayer, shot.frame, 0, shot.ball));
    expectBoard(screen, boardAt(kOnePlayer, kOnePlayerScores, shot.players, 0));
    // One player: the grid on rows 2 to 4, the turn line on row 6, the question on row 8.
    expectBallQuestionOn(screen, 8);
  }
  SCOPED_TRACE("the results");
  expectBoard(console.shots().back(), boardAt(kOnePlayer, kOnePlayerScores, {{10, 0}}, 0));
}

const std::vector<PlayerScript> kSixPlayers = {
    {"Ann", {"X", "X", "X", "X", "X", "X", "X", "X", "X", "XXX"}},
    {"Bob", {"5/", "5/", "5/", "5/", "5/", "5/", "5/", "5/", "5/", "5/5"}},
    {"Cat", {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--"}},
    {"Dan", {"9-", "9-", "9-", "9-", "9-", "9-", "9-", "9-", "9-", "9-"}},
    {"Eve", {"-X", "-X", "-X", "-X", "-X", "-X", "-X", "-X", "-X", "-X5"}},
    {"Fay", {"72", "72", "72", "72", "72", "72", "72", "72", "72", "X-X"}},
};
// Eve's "-X" is a spare followed by a 0, worth 10; only her tenth frame has a bonus ball of 5 and
// makes 15.
const std::vector<std::vector<int>> kSixPlayerScores = {
    {30, 30, 30, 30, 30, 30, 30, 30, 30, 30}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           {9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 15}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 20},
};

TEST(Scoreboard, SixPlayersWithShortNamesFillRowsTwoToNineteen) {
  ConsoleFixture console;
  console.type(gameLines(kSixPlayers));
  playWholeRun();

  // The middle case is Dan's turn in frame 5: the three before him have five frames, he and the
  // two after him four. Ann's last two strikes wait, as do the last spares of Bob and Eve.
  const std::vector<ShotCase> cases = {
      {0, 0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {4, 3, 0, {{5, 2}, {5, 1}, {5, 0}, {4, 0}, {4, 1}, {4, 0}}},
      {9, 5, 2, {{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {9, 0}}},
  };
  for (const ShotCase& shot : cases) {
    SCOPED_TRACE(caseName(shot));
    const ScreenBuffer& screen =
        console.shots().at(ballShot(kSixPlayers, shot.frame, shot.player, shot.ball));
    EXPECT_EQ(screen.size(), (Coord{84, 46}));
    expectBoard(screen, boardAt(kSixPlayers, kSixPlayerScores, shot.players, shot.player));
    // The question stands on row 3n + 5, two rows below the turn line.
    expectBallQuestionOn(screen, 23);
  }
  SCOPED_TRACE("the results");
  expectBoard(console.shots().back(),
              boardAt(kSixPlayers, kSixPlayerScores, std::vector<Standing>(6, {10, 0}), 0));
}

const std::vector<PlayerScript> kThreePlayers = {
    {"Ann", {"81", "-9", "72", "X", "X", "36", "5/", "X", "9-", "X9-"}},
    {"Bob", {"54", "63", "-7", "X", "7-", "X", "X", "X", "81", "7/X"}},
    {"Cat", {"--", "1-", "22", "9/", "9/", "X", "-X", "33", "--", "--"}},
};
// Ann's strikes in frames 4 and 5 show how bonuses overlap: 10 + 10 + 3 = 23 for the first and 10
// + 3 + 6 = 19 for the second.
const std::vector<std::vector<int>> kThreePlayerScores = {
    {9, 9, 9, 23, 19, 9, 20, 19, 9, 19},
    {9, 9, 7, 17, 7, 30, 28, 19, 9, 20},
    {0, 1, 4, 19, 20, 20, 13, 6, 0, 0},
};

TEST(Scoreboard, HighlightMovesFromPlayerToPlayerAndBackToTheFirst) {
  ConsoleFixture console;
  console.type(gameLines(kThreePlayers));
  playWholeRun();

  // No strike or spare falls in the first three frames, so no total is pending and only the
  // highlight and the number of completed frames change.
  for (std::size_t frame = 0; frame < 3; ++frame) {
    for (std::size_t player = 0; player < 3; ++player) {
      std::vector<Standing> standings;
      // Players before the current one have already finished this frame, the others have not.
      for (std::size_t p = 0; p < 3; ++p) standings.push_back({p < player ? frame + 1 : frame, 0});
      SCOPED_TRACE(caseName({frame, player, 0, standings}));
      const ScreenBuffer& screen = console.shots().at(ballShot(kThreePlayers, frame, player, 0));
      expectBoard(screen, boardAt(kThreePlayers, kThreePlayerScores, standings, player));
      expectBallQuestionOn(screen, 14);
    }
  }
  SCOPED_TRACE("the results: the turn has passed back to the first player");
  expectBoard(console.shots().back(),
              boardAt(kThreePlayers, kThreePlayerScores, std::vector<Standing>(3, {10, 0}), 0));
}

TEST(Scoreboard, MidGameBoardOfThreePlayersMatchesItsGoldenScreen) {
  ConsoleFixture console;
  console.type(gameLines(kThreePlayers));
  playWholeRun();

  // Bob's turn in frame 5: Ann's two strikes, Bob's strike and Cat's spare all wait.
  const ScreenBuffer& screen = console.shots().at(ballShot(kThreePlayers, 4, 1, 0));
  // Ann's last two totals are empty, so her row shows 9, 18 and 27 and then nothing, though the
  // marks of all five frames are there.
  expectBoard(screen, boardAt(kThreePlayers, kThreePlayerScores, {{5, 2}, {4, 1}, {4, 1}}, 1));
  EXPECT_TRUE(matchesGolden(screen, "scoreboard_three_players_frame_5.txt"));
}

TEST(Scoreboard, NameWithPercentSignsIsShownAsTyped) {
  // A name used as a printf format would have these signs read as conversions; it has to come out
  // as plain text, in the board and in the turn line.
  const std::vector<PlayerScript> players = {
      {"%s%n%d%%", {"X", "--", "--", "--", "--", "--", "--", "--", "--", "--"}},
      {"100%", {"9-", "--", "--", "--", "--", "--", "--", "--", "--", "--"}},
  };
  const std::vector<std::vector<int>> scores = {{10, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                {9, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  ConsoleFixture console;
  console.type(gameLines(players));
  playWholeRun();

  expectBoard(console.shots().at(ballShot(players, 0, 0, 0)),
              boardAt(players, scores, {{0, 0}, {0, 0}}, 0));
  // The strike ends the first player's frame with one ball, so the next shot is already the second
  // player's turn.
  expectBoard(console.shots().at(ballShot(players, 0, 1, 0)),
              boardAt(players, scores, {{1, 1}, {0, 0}}, 1));
  expectBoard(console.shots().back(), boardAt(players, scores, {{10, 0}, {10, 0}}, 0));
}

TEST(Scoreboard, TwoDigitGameNumberLengthensOnlyTheHeader) {
  const std::vector<PlayerScript> players = {
      {"Abe", {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--"}}};
  const std::vector<std::vector<int>> scores = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  constexpr int kGames = 10;
  ConsoleFixture console;
  // Each game but the last is answered with "y", after which the count and the name are typed
  // again.
  for (int game = 1; game <= kGames; ++game)
    console.type(gameLines(players, game < kGames ? "y" : "n"));
  playWholeRun();

  const std::size_t shotsPerGame = console.shots().size() / kGames;
  // Equal games must give equal numbers of shots; otherwise the division would leave a remainder
  // and the offsets below would point into the wrong game.
  ASSERT_EQ(console.shots().size(), shotsPerGame * kGames);
  // The last game number of one digit and the first of two; game 9 starts after 8 games' worth of
  // shots.
  for (int game : {9, 10}) {
    SCOPED_TRACE("game " + std::to_string(game));
    const std::size_t first = shotsPerGame * static_cast<std::size_t>(game - 1);
    const ScreenBuffer& screen = console.shots().at(first + ballShot(players, 0, 0, 0));
    expectBoard(screen, boardAt(players, scores, {{0, 0}}, 0, game));
    expectBallQuestionOn(screen, 8);
  }
  // The grid is 81 columns wide and so is the header with one digit; the second digit pushes only
  // the header to 82.
  EXPECT_EQ(console.shots().back().trimmedRowText(1).size(), 82U);
  expectBoard(console.shots().back(), boardAt(players, scores, {{10, 0}}, 0, kGames));
}

TEST(Scoreboard, ColoursInForceBeforeTheCallAreInForceAfterItOnAnyBackground) {
  constexpr std::uint16_t kWhiteOnBlue = 0x1F;
  ConsoleFixture console;
  console.device().screen().setAttributes(kWhiteOnBlue);
  console.type(gameLines(kThreePlayers));
  playWholeRun();

  // Frame 7, where all three players have bonuses waiting at some point, so empty totals are
  // checked on this background too.
  for (std::size_t player = 0; player < 3; ++player) {
    const ScreenBuffer& screen = console.shots().at(ballShot(kThreePlayers, 6, player, 0));
    std::vector<Standing> standings;
    for (std::size_t p = 0; p < 3; ++p) standings.push_back({p < player ? 7U : 6U, 0});
    standings[0].pending = player > 0 ? 1 : 0;  // Ann's spare in frame 7
    standings[1].pending = player > 1 ? 2 : 1;  // Bob's strikes in frames 6 and 7
    standings[2].pending = 1;                   // Cat's strike in frame 6
    SCOPED_TRACE(caseName({6, player, 0, standings}));
    expectBoard(screen, boardAt(kThreePlayers, kThreePlayerScores, standings, player),
                kWhiteOnBlue);
    // Yellow was used for the current player's entries, yet the question is written in the colours
    // set before the run.
    EXPECT_EQ(screen.attributes(), kWhiteOnBlue);
  }
  // Nothing may be left on the stack once the run is over, so each saved colour has been taken off
  // again.
  EXPECT_TRUE(consoleState().attributeStack.empty());
}

}  // namespace

namespace {

// Every name ends at column 17 whatever its script: the column it starts at
// is 18 minus its width, and the grid line at column 19 stays in place.
TEST(ScoreboardNames, NamesOfAnyScriptEndAtColumn17) {
  ScopedLocale locale(kUtf8Locale);
  ConsoleFixture console({84, 37}, {84, 37});
  Game game;
  game.players.resize(3);
  // Five bytes but four columns, so the name starts at column 14.
  game.players[0].name = "Jos\xc3\xa9";
  // Four characters of two columns each fill columns 10 to 17, though they take twelve bytes.
  game.players[1].name = "\xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e";
  // The accent is a combining mark and takes no column of its own, so the name is five columns
  // wide. The literal is split because the hex escape would otherwise take in the following "e" as
  // another digit.
  game.players[2].name =
      "Rene\xcc\x81"
      "e";
  game.drawScoreboard();
  const ScreenBuffer& screen = console.screen();
  // Columns 0 to 19 are compared, but substr counts bytes: the accented letter has one extra,
  // hence 21.
  EXPECT_EQ(screen.rowText(3).substr(0, 21), "|             Jos\xc3\xa9 |");
  EXPECT_EQ(screen.rowText(6).substr(0, 24),
            "|         \xe7\x94\xb0\xe4\xb8\xad\xe5\xa4\xaa\xe9\x83\x8e |");
  EXPECT_EQ(screen.rowText(9).substr(0, 22),
            "|            Rene\xcc\x81"
            "e |");
  for (const int row : {3, 6, 9}) {
    // A wide character fills two cells and the second has width 0; on row 6 that second cell is
    // the one at column 17.
    EXPECT_EQ(screen.cell({17, static_cast<std::int16_t>(row)}).width, row == 6 ? 0 : 1);
    EXPECT_EQ(screen.cell({19, static_cast<std::int16_t>(row)}).character, U'|');
  }
  EXPECT_EQ(screen.trimmedRowText(12), " Current player's turn: Jos\xc3\xa9");
}

}  // namespace
