#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/game_script.h"
#include "run/application.h"
#include "run/told_nights.h"
#include "scoring/scoring_test_support.h"
#include "support/console_fixture.h"

namespace {

// A game where every ball of a bowler knocks down `pins`: 20 balls, no marks.
std::vector<int> openGame(int pins) {
  return repeatedBalls(pins, 20);
}

// Whatever the rows of the sheet say by the time a night begins: here each
// bowler's handicap is the league's rule on their average of the run's final
// games so far, as a sheet that holds them would give it.
struct AveragesSoFar {
  std::map<std::string, std::pair<int, int>> pinsAndGames;
  int asked = 0;

  std::vector<std::int32_t> handicaps(const std::vector<std::string>& bowlers) {
    ++asked;
    std::vector<std::int32_t> handicaps;
    for (const std::string& bowler : bowlers) {
      const auto [pins, games] = pinsAndGames[bowler];
      handicaps.push_back(games == 0 ? 0 : (220 - pins / games) * 90 / 100);
    }
    return handicaps;
  }
  void add(const FinishedGame& game) {
    for (const GameBowler& bowler : game.bowlers) {
      pinsAndGames[bowler.name].first += bowler.score;
      ++pinsAndGames[bowler.name].second;
    }
  }
};

TEST(LeagueNight, HandicapsAreReckonedAtTheNightsStartAndKeptWhileItsGamesChangeTheAverages) {
  // Night 1: Ann 60, 80, 40 (all 3s, 4s, 2s), Bob 40 three times; then "yes"
  // and night 2 on the averages night 1 left.
  std::vector<std::string> typed = gameScript({{"Ann", openGame(3)}, {"Bob", openGame(2)}});
  typed.push_back("same");
  for (const std::string& line : ballLines({{"Ann", openGame(4)}, {"Bob", openGame(2)}})) {
    typed.push_back(line);
  }
  typed.push_back("same");
  for (const std::string& line : ballLines({{"Ann", openGame(2)}, {"Bob", openGame(2)}})) {
    typed.push_back(line);
  }
  typed.push_back("yes");
  for (const std::string& line : gameScript({{"Bob", openGame(1)}, {"Ann", openGame(1)}})) {
    typed.push_back(line);
  }
  typed.push_back("no");

  ConsoleFixture console;
  console.type(typed);
  AveragesSoFar sheet;
  std::vector<FinishedGame> told;
  playWholeRun(
      [&sheet, &told](const FinishedGame& game) {
        sheet.add(game);
        told.push_back(game);
      },
      [&sheet](const std::vector<std::string>& bowlers) { return sheet.handicaps(bowlers); });

  EXPECT_EQ(sheet.asked, 2);
  const std::vector<std::vector<FinishedGame>> nights = nightsOf(told);
  ASSERT_EQ(nights.size(), 2u);
  const std::vector<FinishedGame>& first = nights[0];
  ASSERT_EQ(first.size(), 3u);
  for (const FinishedGame& game : first) {
    // Neither had a game at the night's start: no handicap all night long.
    EXPECT_EQ(game.bowlers[0].handicap, 0);
    EXPECT_EQ(game.bowlers[1].handicap, 0);
  }
  // Ann 180 / 3 = 60: (220 - 60) x 90% = 144; Bob 40: 162. In the order of
  // the second registration.
  const std::vector<FinishedGame>& second = nights[1];
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].bowlers[0].name, "Bob");
  EXPECT_EQ(second[0].bowlers[0].handicap, 162);
  EXPECT_EQ(second[0].bowlers[1].handicap, 144);

  // The last results screen: the league table beside the trophy, from row
  // 3n + 7 at column 34: Bob 20 + 162 = 182, Ann 20 + 144 = 164.
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 2 + 7;
  EXPECT_EQ(screen.trimmedRowText(top).substr(34), "Game 4 with handicap");
  EXPECT_EQ(screen.trimmedRowText(top + 2).substr(34), "Bowler Score Hdcp Total");
  EXPECT_EQ(screen.trimmedRowText(top + 3).substr(34), "   Bob    20  162   182");
  EXPECT_EQ(screen.trimmedRowText(top + 4).substr(34), "   Ann    20  144   164");
  EXPECT_EQ(screen.trimmedRowText(top + 6).substr(34),
            "Best game with handicap: Bob with 182 points");
  // The winner line stays scratch: a tie at 20.
  EXPECT_EQ(screen.trimmedRowText(3 * 2 + 22),
            " The game resulted in a tie between Bob and Ann with 20 points!");
}

// Six bowlers of 16 columns named Sixteen-columns1 to 6, 0, 20, 40, 60, 80
// and 60 a game (no spare among them), bowl two games through "same" on the
// console of six bowlers (84 columns, 3 x 6 + 28 rows) with these handicaps.
void playSixLongNamesTwice(ConsoleFixture& console, std::vector<std::int32_t> handicaps) {
  std::vector<ScriptedPlayer> players;
  for (int i = 0; i < 6; ++i) {
    players.push_back({"Sixteen-columns" + std::to_string(i + 1), openGame(i < 5 ? i : 3)});
  }
  std::vector<std::string> typed = gameScript(players);
  typed.push_back("same");
  for (const std::string& line : ballLines(players)) typed.push_back(line);
  console.type(typed);
  playWholeRun({}, [&handicaps](const std::vector<std::string>&) { return handicaps; });
}

TEST(LeagueNight, SixBowlersTablesFitBesideTheTrophyWithTheQuestionOnRowFortyThree) {
  ConsoleFixture console({84, 46}, {84, 46});
  playSixLongNamesTwice(console, {80, 64, 48, 32, 16, 0});
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 6 + 7;
  EXPECT_EQ(screen.trimmedRowText(top).substr(34), "Game 2 with handicap");
  // Bowler 1: 0 + 0 and 80 a game; bowler 5: 80 + 16 = 96, 192 in two;
  // bowler 6: 60, no handicap. Every line within the 46 columns right of the
  // trophy.
  EXPECT_EQ(screen.trimmedRowText(top + 3).substr(34),
            "Sixteen-columns1     0   80    80     0   160");
  EXPECT_EQ(screen.trimmedRowText(top + 8).substr(34),
            "Sixteen-columns6    60    0    60   120   120");
  EXPECT_EQ(screen.trimmedRowText(top + 10).substr(34),
            "Best game with handicap: Sixteen-columns5 with");
  EXPECT_EQ(screen.trimmedRowText(top + 11).substr(34), "96 points");
  EXPECT_EQ(screen.trimmedRowText(top + 12).substr(34),
            "Best series with handicap: Sixteen-columns5");
  EXPECT_EQ(screen.trimmedRowText(top + 13).substr(34), "with 192 points");
  EXPECT_EQ(screen.trimmedRowText(top + 14), "");
  // The winner line stays scratch.
  EXPECT_EQ(screen.trimmedRowText(3 * 6 + 22),
            " The winner for this game is Sixteen-columns5 with 80 points!");
  EXPECT_EQ(screen.trimmedRowText(3 * 6 + 25), " Would you like to play again?");
}

// Two of six bowlers of 16 columns tie for the best game and series with
// handicap: each best line wraps to three, and the blank and the heading give
// way so that both are whole beside the trophy.
TEST(LeagueNight, ATieOfLongNamesKeepsBothBestLinesWholeBesideTheTrophy) {
  ConsoleFixture console({84, 46}, {84, 46});
  // Bowler 4: 60 + 52 = 112 a game; bowler 5: 80 + 32 = 112.
  playSixLongNamesTwice(console, {80, 64, 48, 52, 32, 0});
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 6 + 7;
  const std::vector<std::string> beside = {"                 ----- Game ----- - Series --",
                                           "          Bowler Score Hdcp Total Score Total",
                                           "Sixteen-columns1     0   80    80     0   160",
                                           "Sixteen-columns2    20   64    84    40   168",
                                           "Sixteen-columns3    40   48    88    80   176",
                                           "Sixteen-columns4    60   52   112   120   224",
                                           "Sixteen-columns5    80   32   112   160   224",
                                           "Sixteen-columns6    60    0    60   120   120",
                                           "Best game with handicap: a tie between",
                                           "Sixteen-columns4 and Sixteen-columns5 with 112",
                                           "points",
                                           "Best series with handicap: a tie between",
                                           "Sixteen-columns4 and Sixteen-columns5 with 224",
                                           "points"};
  for (std::size_t i = 0; i < beside.size(); ++i) {
    EXPECT_EQ(screen.trimmedRowText(top + static_cast<int>(i)).substr(34), beside[i]) << i;
  }
  EXPECT_EQ(screen.trimmedRowText(top + 14), "");
  EXPECT_EQ(screen.trimmedRowText(3 * 6 + 25), " Would you like to play again?");
}

TEST(LeagueNight, WithoutALeagueNoGameHasAHandicap) {
  ConsoleFixture console;
  console.type(gameScript({{"Ann", openGame(3)}}));
  std::vector<FinishedGame> told;
  const RunOutcome outcome =
      playWholeRun([&told](const FinishedGame& game) { told.push_back(game); });
  ASSERT_TRUE(outcome.run.night);
  EXPECT_FALSE(outcome.run.night->handicaps);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].bowlers[0].handicap, std::nullopt);
}

}  // namespace
