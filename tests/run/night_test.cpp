/*
 * Types whole runs of the bowling game into a console fixture and compares the finished games the
 * run reports with the games that were meant. nightCases builds the input from gameScript lines
 * and answers to the play-again question, and pairs it with the nights expected from it. The test
 * plays that input through playWholeRun, collects the reported games, splits them with nightsOf
 * and checks them game by game. Expected scores come from bowling the same balls on a fresh
 * Player. Where the last night has several games, the series on the final screen is checked too.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/game_script.h"
#include "run/application.h"
#include "run/told_nights.h"
#include "scoring/scoring_test_support.h"
#include "screens/series_table.h"
#include "sheet/night_identity.h"
#include "support/console_fixture.h"

namespace {

const std::vector<int> kPerfect = repeatedBalls(10, 12);
const std::vector<int> kFives = repeatedBalls(5, 21);
const std::vector<int> kNines = {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0};
const std::vector<int> kMixed = {10, 7, 3, 9, 0, 10, 0, 8, 8, 2, 0, 6, 10, 10, 10, 8, 1};
const std::vector<int> kGutters = repeatedBalls(0, 20);

// One game of a night: each bowler's balls, in registration order.
using NightGame = std::vector<std::vector<int>>;

// names[i] bowls game[i] and the index is not checked, so a game must hold at least one ball list
// per name.
std::vector<ScriptedPlayer> playersOf(const std::vector<std::string>& names,
                                      const NightGame& game) {
  std::vector<ScriptedPlayer> players;
  for (std::size_t i = 0; i < names.size(); ++i) players.push_back({names[i], game[i]});
  return players;
}

// The balls' lines of a game, without the registration in front of them.
std::vector<std::string> ballLines(const std::vector<std::string>& names, const NightGame& game) {
  std::vector<std::string> lines = gameScript(playersOf(names, game));
  // The script opens with one line per name and one more, so four lines go for three bowlers; this
  // count must follow gameScript.
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(names.size() + 1));
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

int scoreAlone(const std::vector<int>& balls) {
  Bowler bowler;
  bowlBalls(bowler, balls);
  return bowler.player.total();
}

std::vector<Ball> asBalls(const std::vector<int>& pins) {
  std::vector<Ball> balls;
  for (const int count : pins) balls.push_back({count, false});
  return balls;
}

struct ExpectedNight {
  std::vector<std::string> names;
  // Runs parallel to games. The numbers go on across nights: the pair who follow the trio's three
  // games bowl game 4.
  std::vector<int> gameNumbers;
  std::vector<NightGame> games;  // the final games, as meant
};

struct NightCase {
  const char* name;
  std::vector<std::string> typed;
  std::vector<ExpectedNight> nights;
  // The game the run stopped in, final or not: 2 when the input ends inside the second game,
  // though only game 1 is told.
  int lastGameNumber;
};

const std::vector<std::string> kTrio = {"Ann", "Bob", "Cyd"};
const std::vector<std::string> kPair = {"Dee", "Eve"};
const NightGame kTrioFirst = {kMixed, kFives, kNines};
const NightGame kTrioSecond = {kPerfect, kGutters, kMixed};
const NightGame kTrioThird = {kNines, kMixed, kFives};
const NightGame kPairGame = {kFives, kPerfect};

std::vector<std::string> registered(const std::vector<std::string>& names, const NightGame& game) {
  return gameScript(playersOf(names, game));
}

std::vector<NightCase> nightCases() {
  std::vector<NightCase> cases;
  // The answer must be taken in any mix of upper and lower case. The literals also serve as case
  // names, and they outlive the loop as NightCase::name needs.
  for (const char* same : {"same", "SAME", "Same", "sAmE"}) {
    std::vector<std::string> typed = registered(kTrio, kTrioFirst);
    typed.push_back(same);
    append(typed, ballLines(kTrio, kTrioSecond));
    typed.push_back("no");
    cases.push_back({same, typed, {{kTrio, {1, 2}, {kTrioFirst, kTrioSecond}}}, 2});
  }
  {
    std::vector<std::string> typed = registered(kTrio, kTrioFirst);
    typed.push_back("same");
    append(typed, ballLines(kTrio, kTrioSecond));
    typed.push_back("same");
    append(typed, ballLines(kTrio, kTrioThird));
    typed.push_back("n");
    // The case takes a copy of the input, so the lines below can swap the last answer and type on
    // without changing this case.
    cases.push_back(
        {"three games", typed, {{kTrio, {1, 2, 3}, {kTrioFirst, kTrioSecond, kTrioThird}}}, 3});
    // New bowlers after a night of the same: a night of their own.
    typed.pop_back();
    typed.push_back("yes");
    // New bowlers need the registration lines too, so the whole script goes in here, where a
    // "same" game takes only its balls.
    append(typed, registered(kPair, kPairGame));
    typed.push_back("no");
    cases.push_back(
        {"yes after a night of the same",
         typed,
         {{kTrio, {1, 2, 3}, {kTrioFirst, kTrioSecond, kTrioThird}}, {kPair, {4}, {kPairGame}}},
         4});
  }
  {
    // Cyd's last ball typed 1 too many, then mended at the play-again question.
    std::vector<std::string> typed = registered(kTrio, kTrioFirst);
    typed.push_back("same");
    std::vector<std::string> second = ballLines(kTrio, kTrioSecond);
    // Cyd's kMixed ends in 10 8 1. Typing 10 8 2 is still a legal tenth frame, so the game reaches
    // its end; undo then takes back the 2 and the 1 replaces it, which gives the 167 of kMixed and
    // not 168.
    second.back() = "10 8 2";
    append(typed, second);
    append(typed, {"undo", "1", "no"});
    cases.push_back({"undo at a later game's play-again question",
                     typed,
                     {{kTrio, {1, 2}, {kTrioFirst, kTrioSecond}}},
                     2});
  }
  {
    std::vector<std::string> typed = registered(kTrio, kTrioFirst);
    typed.push_back("same");
    std::vector<std::string> second = ballLines(kTrio, kTrioSecond);
    append(typed, {second.begin(), second.begin() + 7});
    // The second game has begun, so the run's game number is 2, but without its last balls only
    // game 1 may be told.
    cases.push_back({"the input ends in a later game: that game is not final",
                     typed,
                     {{kTrio, {1}, {kTrioFirst}}},
                     2});
    typed = registered(kTrio, kTrioFirst);
    typed.push_back("same");
    // All balls are in but the question gets no answer, and game 2 must still be told as final.
    append(typed, second);
    cases.push_back({"the input ends at a later game's play-again question",
                     typed,
                     {{kTrio, {1, 2}, {kTrioFirst, kTrioSecond}}},
                     2});
  }
  return cases;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank closes the last word, which would otherwise never be pushed. Runs of blanks
  // give no empty words.
  for (const char c : text + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The series beside the last game's trophy: each bowler's line holds the name,
// the games, the series total and the average, as reckoned from the games
// bowled on their own; and the best series names the best.
void expectSeriesShown(const ScreenBuffer& screen, const ExpectedNight& night) {
  // The table's place depends on the number of bowlers: for three, top is 16, their rows are 18 to
  // 20 and the best series is on row 22, each read from column 34 on.
  const int top = 3 * static_cast<int>(night.names.size()) + 7;
  int best = 0;
  std::vector<std::string> bestNames;
  for (std::size_t b = 0; b < night.names.size(); ++b) {
    int total = 0;
    for (const NightGame& game : night.games) total += scoreAlone(game[b]);
    const int games = static_cast<int>(night.games.size());
    const std::vector<std::string> words =
        wordsOf(screen.rowText(top + 2 + static_cast<int>(b)).substr(34));
    // Name, one score per game, total and average: six words for three games. This holds only for
    // names without a blank, and the check must come before words is indexed. A failed ASSERT
    // leaves just this helper, not the test.
    ASSERT_EQ(words.size(), night.games.size() + 3);
    EXPECT_EQ(words.front(), night.names[b]);
    EXPECT_EQ(words[words.size() - 2], std::to_string(total));
    // The average drops its fraction: Ann's 167, 300 and 90 make 557, and 557 / 3 shows as 185.
    EXPECT_EQ(words.back(), std::to_string(total / games));
    // A higher total throws out the names gathered so far, while an equal one joins them.
    if (total > best) bestNames.clear();
    if (total >= best) {
      best = total;
      bestNames.push_back(night.names[b]);
    }
  }
  const std::string bestLine =
      screen.rowText(top + 3 + static_cast<int>(night.names.size())).substr(34);
  // The line's third word is the sole best bowler's name, or "a" where a tie is announced; the
  // loop below then looks for each tied name.
  EXPECT_EQ(wordsOf(bestLine).at(2), bestNames.size() == 1 ? bestNames[0] : "a");
  for (const std::string& name : bestNames) {
    EXPECT_NE(bestLine.find(name), std::string::npos) << bestLine;
  }
}

TEST(Night, SameKeepsTheBowlersAndTheRunTellsEachNightsFinalGames) {
  for (const NightCase& test : nightCases()) {
    SCOPED_TRACE(test.name);
    ConsoleFixture console;
    console.type(test.typed);
    std::vector<FinishedGame> told;
    const RunOutcome outcome =
        playWholeRun([&](const FinishedGame& game) { told.push_back(game); });
    EXPECT_EQ(outcome.game.gameNumber, test.lastGameNumber);
    const std::vector<std::vector<FinishedGame>> nights = nightsOf(told);
    ASSERT_EQ(nights.size(), test.nights.size());
    for (std::size_t n = 0; n < test.nights.size(); ++n) {
      const std::vector<FinishedGame>& night = nights[n];
      const ExpectedNight& expected = test.nights[n];
      ASSERT_EQ(night.size(), expected.games.size());
      EXPECT_TRUE(isNightIdentity(night.front().night)) << night.front().night;
      for (std::size_t g = 0; g < expected.games.size(); ++g) {
        const FinishedGame& game = night[g];
        EXPECT_EQ(game.game, expected.gameNumbers[g]);
        EXPECT_EQ(game.lane, 1);
        EXPECT_EQ(game.started, night.front().started);
        ASSERT_EQ(game.bowlers.size(), expected.names.size());
        for (std::size_t b = 0; b < expected.names.size(); ++b) {
          EXPECT_EQ(game.bowlers[b].name, expected.names[b]);
          EXPECT_EQ(game.bowlers[b].balls, asBalls(expected.games[g][b]));
          EXPECT_EQ(game.bowlers[b].score, scoreAlone(expected.games[g][b]));
        }
      }
      if (n > 0) {
        // Two nights may start at an equal time, so the order is checked with GE, and only the
        // identity has to differ.
        EXPECT_GE(night.front().started, nights[n - 1].front().started);
        // Registered within the same second, still two nights.
        EXPECT_NE(night.front().night, nights[n - 1].front().night);
      }
    }
    // The run keeps the night it ended in, and no game of it.
    ASSERT_TRUE(outcome.run.night);
    EXPECT_EQ(outcome.run.night->bowlers, test.nights.back().names);
    EXPECT_EQ(outcome.run.night->identity, told.back().night);
    const ExpectedNight& last = test.nights.back();
    // A last night with one final game has no series to compare. That leaves out the pair's night
    // and the run cut off in its second game.
    if (last.games.size() > 1 && last.gameNumbers.back() == outcome.game.gameNumber) {
      expectSeriesShown(console.screen(), last);
    }
  }
}

}  // namespace
