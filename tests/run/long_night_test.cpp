/*
 * Checks that a night which drops its older scores still shows the same series as one that kept
 * them all. One side feeds made-up final games to a Night and asks it for the series with the
 * current board added; the other builds the full series directly from the same score formula. The
 * two are then compared by totals, averages, game counts and drawn or plain lines.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "run/night.h"
#include "screens/plain/plain_league_lines.h"
#include "screens/plain/plain_lines.h"
#include "screens/series_table.h"

namespace {

// A game's score that differs from game to game and bowler to bowler.
std::int32_t scoreOf(int game, std::size_t bowler) {
  // The remainder keeps scores within 0 to 300: game 9 of bowler 0 gives 333 % 301 = 32. As 37 and
  // 301 share no factor, a bowler's scores repeat only after 301 games, so a wrong game shown
  // would stand out.
  return static_cast<std::int32_t>((game * 37 + static_cast<int>(bowler) * 101) % 301);
}

FinishedGame gameOf(int number, const std::vector<std::string>& names) {
  FinishedGame game;
  game.game = number;
  for (std::size_t b = 0; b < names.size(); ++b) {
    GameBowler& bowler = game.bowlers.emplace_back();
    bowler.name = names[b];
    bowler.score = scoreOf(number, b);
  }
  return game;
}

// The whole night's series, every game in it, as a night that kept them all
// would give it.
NightSeries wholeSeries(int finalGames, const std::vector<std::string>& names,
                        const std::vector<std::int32_t>& board) {
  NightSeries series;
  // One number more than the final games: the last is the game on the board, whose score is pushed
  // after the final ones below.
  for (int g = 1; g <= finalGames + 1; ++g) series.gameNumbers.push_back(g);
  for (std::size_t b = 0; b < names.size(); ++b) {
    BowlerSeries& bowler = series.bowlers.emplace_back();
    bowler.name = names[b];
    for (int g = 1; g <= finalGames; ++g) bowler.scores.push_back(scoreOf(g, b));
    bowler.scores.push_back(board[b]);
    // Must match the 0, 10, 20 given to the night in the test.
    bowler.handicap = static_cast<std::int32_t>(b) * 10;
  }
  return series;
}

TEST(LongNight, KeepsItsNewestScoresAndTheTotalsOfTheRestAndShowsTheSameSeries) {
  const std::vector<std::string> names = {"Ann", "Bob", "Cyd"};
  const std::vector<std::int32_t> board = {123, 0, 300};
  const int kept = static_cast<int>(kSeriesGamesKept);
  // Counts on both sides of the limits. The board's game takes a place too, so kept - 1 final
  // games just fill the series and kept is the first count to push one out.
  for (const int finalGames :
       {0, 1, kept - 2, kept - 1, kept, 2 * kept - 1, 2 * kept, 2 * kept + 1, 5 * kept + 3, 1000}) {
    SCOPED_TRACE(finalGames);
    Night night;
    night.bowlers = names;
    night.handicaps = std::vector<std::int32_t>{0, 10, 20};
    for (int g = 1; g <= finalGames; ++g) night.addScores(gameOf(g, names));
    EXPECT_EQ(night.finalGames, finalGames);
    EXPECT_LT(night.gameNumbers.size(), 2 * kSeriesGamesKept);
    for (const std::vector<std::int32_t>& scores : night.scores) {
      EXPECT_EQ(scores.size(), night.gameNumbers.size());
    }

    const NightSeries shown = night.seriesWith(finalGames + 1, board);
    const NightSeries whole = wholeSeries(finalGames, names, board);
    EXPECT_LE(shown.gameNumbers.size(), kSeriesGamesKept);
    EXPECT_EQ(nightGameCount(shown), finalGames + 1);
    ASSERT_EQ(shown.bowlers.size(), names.size());
    for (std::size_t b = 0; b < names.size(); ++b) {
      EXPECT_EQ(seriesTotal(shown.bowlers[b]), seriesTotal(whole.bowlers[b]));
      EXPECT_EQ(seriesAverage(shown.bowlers[b]), seriesAverage(whole.bowlers[b]));
      EXPECT_EQ(seriesGameCount(shown.bowlers[b]), finalGames + 1);
      EXPECT_EQ(shown.bowlers[b].handicap, whole.bowlers[b].handicap);
    }
    // Every width the series is drawn in, and wider: the lines alike.
    for (const int width : {20, 46, 80, 4 * kept - 1}) {
      EXPECT_EQ(seriesLines(shown, width), seriesLines(whole, width)) << "width " << width;
    }
    // And the lines read out with --plain.
    ResultsView shownResults;
    shownResults.series = shown;
    ResultsView wholeResults;
    wholeResults.series = whole;
    EXPECT_EQ(plain::results(shownResults), plain::results(wholeResults));
    EXPECT_EQ(plain::leagueLines(shownResults), plain::leagueLines(wholeResults));
  }
}

}  // namespace
