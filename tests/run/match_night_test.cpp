#include "run/match_night.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game_script.h"
#include "run/application.h"
#include "scoring/scoring_test_support.h"
#include "support/console_fixture.h"

namespace {

std::vector<int> openGame(int pins) {
  return repeatedBalls(pins, 20);
}

League tuesdayLeague() {
  League league;
  league.name = "Tuesday";
  league.handicap = HandicapRule{220, 90, std::nullopt, false};
  league.match = MatchRules{3, 3, 1, 1, 10, 120};
  league.teams = {{"Tigers", {"Ann", "Bob", "Cyd"}}, {"Lions", {"Dee", "Eve"}}};
  return league;
}

// The night's averages; Cyd has none.
const std::map<std::string, std::int32_t> kAverages = {
    {"Ann", 150}, {"Bob", 180}, {"Dee", 140}, {"Eve", 165}, {"Zed", 130}};

MatchSources sourcesOf(std::vector<TeamRow> sheet = {}) {
  MatchSources sources;
  sources.ratingOf = [](std::string_view bowler, std::string_view) {
    const auto found = kAverages.find(std::string(bowler));
    if (found == kAverages.end()) return NightRating{std::nullopt, 0};
    return NightRating{found->second, (220 - found->second) * 90 / 100};
  };
  sources.vacancyHandicap = 90;
  sources.sheetRows = [sheet] { return sheet; };
  sources.today = [] { return std::string("2027-01-05"); };
  return sources;
}

std::vector<std::int32_t> handicapsOf(const std::vector<std::string>& bowlers) {
  std::vector<std::int32_t> handicaps;
  for (const std::string& bowler : bowlers) {
    const auto found = kAverages.find(bowler);
    handicaps.push_back(found == kAverages.end() ? 0 : (220 - found->second) * 90 / 100);
  }
  return handicaps;
}

// The lane's five in facing order: Ann, Dee, Bob, Eve, and Zed for Cyd.
std::vector<ScriptedPlayer> laneOf(int ann, int dee, int bob, int eve, int zed) {
  return {{"Ann", openGame(ann)},
          {"Dee", openGame(dee)},
          {"Bob", openGame(bob)},
          {"Eve", openGame(eve)},
          {"Zed", openGame(zed)}};
}

// Tigers against Lions on one lane, the answers typed and the sheet as given;
// the games written go into `written`.
RunOutcome playTigersAgainstLions(ConsoleFixture& console, const std::vector<std::string>& typed,
                                  const std::vector<TeamRow>& sheet,
                                  std::vector<FinishedGame>& written) {
  console.type(typed);
  return playWholeRun([&written](const FinishedGame& game) { written.push_back(game); },
                      handicapsOf,
                      std::make_shared<MatchNight>(
                          tuesdayLeague(), std::pair<std::string, std::string>{"Tigers", "Lions"},
                          std::nullopt, sourcesOf(sheet)));
}

TEST(MatchNight, AMatchOnOneLaneKeepsItsPlacesAndPointsAcrossTheNight) {
  // The answers: Cyd absent (taken back and given again, with Bob on the
  // way), a name too short, then Zed for Cyd.
  std::vector<std::string> typed = {"Cyd", "undo", "Bob", "undo", "Cyd", "none", "Zo", "Zed"};
  // Tigers 200 + 180 = 380 against Lions 260 + 211 = 471; then 420 against
  // 371; then 300 against 411: a point to Tigers, two and the series
  // (1100 against 1253) to Lions.
  for (const auto& game : {laneOf(4, 3, 4, 4, 2), laneOf(4, 1, 4, 1, 4), laneOf(2, 2, 2, 2, 2)}) {
    for (const std::string& line : ballLines(game)) typed.push_back(line);
    typed.push_back("same");
  }

  // The night's last "same" is refused: the question comes again.
  typed.push_back("no");

  ConsoleFixture console;
  std::vector<FinishedGame> written;
  const RunOutcome outcome = playTigersAgainstLions(console, typed, {}, written);

  ASSERT_EQ(written.size(), 3u);
  for (std::size_t i = 0; i < written.size(); ++i) {
    const FinishedGame& game = written[i];
    EXPECT_EQ(game.game, static_cast<std::int32_t>(i) + 1);
    EXPECT_EQ(game.match, "Tigers v Lions");
    ASSERT_EQ(game.bowlers.size(), 6u);
    const std::vector<std::string> teams = {"Tigers", "Lions",  "Tigers",
                                            "Lions",  "Tigers", "Lions"};
    for (std::size_t b = 0; b < 6; ++b) EXPECT_EQ(game.bowlers[b].team, teams[b]) << b;
    EXPECT_EQ(game.bowlers[4].name, "Zed");
    EXPECT_EQ(game.bowlers[4].kind, ScoreKind::Substitute);
    EXPECT_EQ(game.bowlers[4].standsInFor, "Cyd");
    EXPECT_EQ(game.bowlers[4].handicap, 81);
    EXPECT_EQ(game.bowlers[5].name, "vacancy");
    EXPECT_EQ(game.bowlers[5].kind, ScoreKind::Vacancy);
    EXPECT_EQ(game.bowlers[5].score, 120);
    EXPECT_TRUE(game.bowlers[5].balls.empty());
    EXPECT_EQ(game.bowlers[5].handicap, 90);
  }
  EXPECT_EQ(outcome.game.gameNumber, 3);

  // The third results screen: beside the trophy from row 3n + 7, column 34.
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 5 + 7;
  // The best lines wrap: the heads over the game's and the series' columns
  // give way, so that both are whole within the trophy's rows.
  EXPECT_EQ(screen.trimmedRowText(top).substr(34), " Bowler Score Hdcp Total Score Total");
  EXPECT_EQ(screen.trimmedRowText(top + 5).substr(34), " Zed(s)    40   81   121   160   403");
  EXPECT_EQ(screen.trimmedRowText(top + 6).substr(34), "vacancy   120   90   210   360   630");
  // The best are of those who bowled: Zed 121, and 403 over the night.
  EXPECT_EQ(screen.trimmedRowText(top + 10).substr(34), "Best game with handicap: Zed(s) with 121");
  EXPECT_EQ(screen.trimmedRowText(top + 11).substr(34), "points");
  EXPECT_EQ(screen.trimmedRowText(top + 12).substr(34),
            "Best series with handicap: Zed(s) with 403");
  EXPECT_EQ(screen.trimmedRowText(top + 13).substr(34), "points");
  EXPECT_EQ(screen.trimmedRowText(top + 7).substr(34),
            "Game 3        Scr Hcp  Tot  Pt Series  Pt  Pts");
  EXPECT_EQ(screen.trimmedRowText(top + 8).substr(34),
            "Tigers        120 180  300   0   1100   0    1");
  EXPECT_EQ(screen.trimmedRowText(top + 9).substr(34),
            "Lions         200 211  411   1   1253   1    3");
  EXPECT_EQ(screen.trimmedRowText(3 * 5 + 23),
            " Tigers scored a total of 120 points, Lions 200 points.");
}

// Game 1 in the sheet from the run before a restart: the lane's first game of
// the test above.
std::vector<TeamRow> sheetWithTheFirstGame() {
  const std::vector<std::pair<std::string, std::int32_t>> first = {
      {"Ann", 80}, {"Dee", 60}, {"Bob", 80}, {"Eve", 80}, {"Zed", 40}};
  std::vector<TeamRow> sheet;
  for (const auto& [bowler, score] : first) {
    const bool tiger = bowler == "Ann" || bowler == "Bob" || bowler == "Zed";
    sheet.push_back({"2027-01-05", "Tigers v Lions", 1, tiger ? "Tigers" : "Lions", score,
                     handicapsOf({bowler})[0], bowler, bowler == "Zed" ? "substitute" : "bowled"});
  }
  sheet.push_back({"2027-01-05", "Tigers v Lions", 1, "Tigers", 140, 0, "Cyd", "absent"});
  sheet.push_back({"2027-01-05", "Tigers v Lions", 1, "Lions", 120, 90, "vacancy", "vacancy"});
  return sheet;
}

TEST(MatchNight, TheFirstGameAfterARestartShowsTheSeriesOfTheNightsTwoGames) {
  std::vector<std::string> typed = {"Cyd", "none", "Zed"};
  for (const std::string& line : ballLines(laneOf(4, 1, 4, 1, 4))) typed.push_back(line);
  typed.push_back("no");

  ConsoleFixture console;
  std::vector<FinishedGame> written;
  playTigersAgainstLions(console, typed, sheetWithTheFirstGame(), written);

  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written.front().game, 2);
  // Ann: 80 and 80, handicap 63 each game: 160, with handicap 286.
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 5 + 7;
  EXPECT_EQ(screen.trimmedRowText(top).substr(34), "        ----- Game ----- - Series --");
  EXPECT_EQ(screen.trimmedRowText(top + 2).substr(34), "    Ann    80   63   143   160   286");
  EXPECT_EQ(screen.trimmedRowText(top + 7).substr(34), "vacancy   120   90   210   240   420");
  EXPECT_EQ(screen.trimmedRowText(top + 13).substr(34),
            "Best series with handicap: Ann with 286 points");
}

TEST(MatchNight, ARunThatGoesOnAfterARestartShowsTheWholeNightsSeries) {
  const std::vector<TeamRow> sheet = sheetWithTheFirstGame();
  std::vector<std::string> typed = {"Cyd", "none", "Zed"};
  for (const auto& game : {laneOf(4, 1, 4, 1, 4), laneOf(2, 2, 2, 2, 2)}) {
    for (const std::string& line : ballLines(game)) typed.push_back(line);
    typed.push_back("same");
  }
  typed.push_back("no");

  ConsoleFixture console;
  std::vector<FinishedGame> written;
  playTigersAgainstLions(console, typed, sheet, written);

  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written.front().game, 2);
  // The third results screen holds the series of all three games, as the
  // night bowled in one run shows them.
  const ScreenBuffer& screen = console.screen();
  const int top = 3 * 5 + 7;
  EXPECT_EQ(screen.trimmedRowText(top + 1).substr(34), "    Ann    40   63   103   200   389");
  EXPECT_EQ(screen.trimmedRowText(top + 5).substr(34), " Zed(s)    40   81   121   160   403");
  EXPECT_EQ(screen.trimmedRowText(top + 6).substr(34), "vacancy   120   90   210   360   630");
  EXPECT_EQ(screen.trimmedRowText(top + 12).substr(34),
            "Best series with handicap: Zed(s) with 403");
}

}  // namespace
