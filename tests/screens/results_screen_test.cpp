/*
 * Plays whole scripted games on a model console and checks the screen that stands when the program
 * asks whether to play again: trophy, winner or tie, team total and, on a night of several games,
 * the series. Short builders make players whose totals are known in advance, gameLines turns them
 * into typed lines, and playWholeRun uses those lines up, so typing and setting colours must come
 * before it. The console keeps shots of its questions, and the last one is the results screen.
 * What stands below the board moves with the number of players, so the shared checks work out
 * their rows from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/application.h"
#include "screens/screen_checks.h"
#include "screens/series_table.h"
#include "support/console_fixture.h"
#include "support/scoped_locale.h"
#include "support/screen_golden.h"

namespace {

// Thirty columns with its leading blank, 0 to 29; one more blank follows, so the answer is typed
// from column 31.
constexpr const char* kPlayAgain = " Would you like to play again?";

// The tenth frame is given apart because a strike or spare there carries its bonus balls within
// the frame.
PlayerScript repeated(const std::string& name, const std::string& frame, const std::string& tenth) {
  return {name, {frame, frame, frame, frame, frame, frame, frame, frame, frame, tenth}};
}
PlayerScript gutter(const std::string& name) {
  return repeated(name, "--", "--");
}
// Nine pins and a miss earn no bonus, so ten frames of 9 make 90.
PlayerScript nineties(const std::string& name) {
  return repeated(name, "9-", "9-");
}
// Each spare is followed by a ball of 5, so a frame is worth 10 + 5 = 15 and the game 150; the
// tenth frame needs a third ball to reach the same 15.
PlayerScript spares(const std::string& name) {
  return repeated(name, "5/", "5/5");
}
// Nine strikes and three more in the tenth give ten frames of 30, 300 in all.
PlayerScript perfect(const std::string& name) {
  return repeated(name, "X", "XXX");
}

// The trophy as it stands on rows 3n + 7 to 3n + 20, between blank rows: every
// line drawn in yellow, the widest 24 columns, none closer than 8 columns to
// the left edge, one of them carrying the plaque.
void expectTrophy(const ScreenBuffer& screen, int n, std::uint16_t colours) {
  // With one player the trophy covers rows 10 to 23, with six players rows 25 to 38.
  const int top = 3 * n + 7;
  EXPECT_EQ(screen.trimmedRowText(top - 2), "");
  EXPECT_EQ(screen.trimmedRowText(top - 1), "");
  EXPECT_EQ(screen.trimmedRowText(top + 14), "");
  std::size_t widest = 0;
  int plaques = 0;
  for (int row = top; row < top + 14; ++row) {
    const std::string line = screen.trimmedRowText(row);
    // The assertion leaves this function at an empty row; without it find_first_not_of would
    // return npos, which passes the margin check below.
    ASSERT_FALSE(line.empty()) << "row " << row;
    EXPECT_GE(line.find_first_not_of(' '), 8U) << "row " << row;
    widest = std::max(widest, line.size());
    if (line.find("[#1]") != std::string::npos) ++plaques;
    for (std::size_t column = 0; column < line.size(); ++column) {
      if (line[column] == ' ') continue;
      const Coord cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
      // Only the foreground is yellow; the background bits must still be those of the colours
      // passed in.
      EXPECT_EQ(screen.cell(cell).attributes, withForeground(colours, kYellow))
          << "column " << column << ", row " << row;
    }
  }
  // The width is measured from column 0, margin included, so the drawing itself lies within
  // columns 8 to 23.
  EXPECT_EQ(widest, 24U);
  EXPECT_EQ(plaques, 1);
}

// The closing lines in light grey, and the play-again question where the
// results screen left the cursor.
void expectClosingLines(const ScreenBuffer& screen, int n, const std::string& winners,
                        const std::string& team, std::uint16_t colours) {
  // Row 25 for one player and row 40 for six, which puts the question on row 28 or 43. These rows
  // hold only while the winner sentence fits on one row.
  const int first = 3 * n + 22;
  EXPECT_EQ(screen.trimmedRowText(first), winners);
  EXPECT_EQ(screen.trimmedRowText(first + 1), team);
  EXPECT_EQ(screen.trimmedRowText(first + 2), "");
  EXPECT_EQ(screen.trimmedRowText(first + 3), kPlayAgain);
  EXPECT_EQ(screen.cursor(), (Coord{31, static_cast<std::int16_t>(first + 3)}));
  for (int row = first; row <= first + 3; ++row) {
    // Unlike in the trophy, the blanks between words are checked too, so the whole written stretch
    // has to be light grey.
    const auto written = static_cast<std::int16_t>(screen.trimmedRowText(row).size());
    for (std::int16_t column = 0; column < written; ++column) {
      EXPECT_EQ(screen.cell({column, static_cast<std::int16_t>(row)}).attributes,
                withForeground(colours, kLightGrey))
          << "column " << column << ", row " << row;
    }
  }
  // Whatever is written next, such as the typed answer, takes this colour.
  EXPECT_EQ(screen.attributes(), withForeground(colours, kLightGrey));
}

// The cases vary where the best total comes: first, later, equalled afterwards, or followed by a
// lower one. Tied names keep their playing order, with commas between them and "and" before the
// last.
TEST(ResultsScreen, NamesTheWinnerOrEveryPlayerWhoTiesForTheBestTotal) {
  struct ResultCase {
    const char* what;
    std::vector<PlayerScript> players;
    std::string winners;
    std::string team;
  };
  // The team line is the plain sum of the totals: where Bob and Dan tie it is 90 + 150 + 0 + 150 =
  // 390.
  const std::vector<ResultCase> cases = {
      {"one player without a pin",
       {gutter("Abe")},
       " The winner for this game is Abe with 0 points!",
       " The team scored a total of 0 points."},
      {"one player, a perfect game",
       {perfect("Alexandria-Marie")},
       " The winner for this game is Alexandria-Marie with 300 points!",
       " The team scored a total of 300 points."},
      {"an earlier best stands",
       {spares("Ann"), nineties("Bob")},
       " The winner for this game is Ann with 150 points!",
       " The team scored a total of 240 points."},
      {"two tie",
       {nineties("Ann"), nineties("Bob")},
       " The game resulted in a tie between Ann and Bob with 90 points!",
       " The team scored a total of 180 points."},
      {"three tie at 0 in a game without a pin",
       {gutter("Ann"), gutter("Bob"), gutter("Cat")},
       " The game resulted in a tie between Ann, Bob and Cat with 0 points!",
       " The team scored a total of 0 points."},
      {"a later player beats the earlier best, and one more equals it",
       {nineties("Ann"), spares("Bob"), gutter("Cat"), spares("Dan")},
       " The game resulted in a tie between Bob and Dan with 150 points!",
       " The team scored a total of 390 points."},
      {"four of five tie, the last player below them",
       {nineties("Ann"), nineties("Bob"), nineties("Cat"), nineties("Dan"), gutter("Eve")},
       " The game resulted in a tie between Ann, Bob, Cat and Dan with 90 points!",
       " The team scored a total of 360 points."},
      {"a name with percent signs",
       {spares("%s%n%d%%"), nineties("100%")},
       " The winner for this game is %s%n%d%% with 150 points!",
       " The team scored a total of 240 points."},
  };
  for (const ResultCase& result : cases) {
    SCOPED_TRACE(result.what);
    // A new console for each case, so that its last shot can only come from this game.
    ConsoleFixture console;
    console.type(gameLines(result.players));
    playWholeRun();
    const int n = static_cast<int>(result.players.size());
    const ScreenBuffer& screen = console.shots().back();
    // After the last ball the turn has passed back to the first player, so the turn line names
    // that player even when another one wins.
    EXPECT_EQ(screen.trimmedRowText(3 * n + 3),
              " Current player's turn: " + result.players.front().name);
    expectTrophy(screen, n, kDefaultAttributes);
    expectClosingLines(screen, n, result.winners, result.team, kDefaultAttributes);
  }
}

TEST(ResultsScreen, SixPlayersFitTheConsoleWithTheQuestionOnRowFortyThree) {
  // The totals are 300, 150, 0, 90, 90 and 150, which add up to 780.
  const std::vector<PlayerScript> players = {perfect("Ann"),  spares("Bob"),   gutter("Cat"),
                                             nineties("Dan"), nineties("Eve"), spares("Fay")};
  ConsoleFixture console;
  console.type(gameLines(players));
  playWholeRun();

  const ScreenBuffer& screen = console.shots().back();
  EXPECT_EQ(screen.size(), (Coord{84, 46}));
  expectTrophy(screen, 6, kDefaultAttributes);
  expectClosingLines(screen, 6, " The winner for this game is Ann with 300 points!",
                     " The team scored a total of 780 points.", kDefaultAttributes);
}

// The longest sentence there can be wraps onto a second row; the question
// moves down a row and the console still holds it and its answer.
TEST(ResultsScreen, SixLongNamesTiedWrapAndStillFitWithoutScrolling) {
  // Six names of 16 characters take 96 columns; with the words around them the sentence has 162,
  // too many for one row of 84 but within two.
  const std::vector<std::string> names = {"Alexandria-Marie", "Bartholomew-Jude",
                                          "Constantinopolis", "Dorothea-Eugenie",
                                          "Evangeline-Rosie", "Fitzgerald-Henry"};
  std::vector<PlayerScript> players;
  for (const std::string& name : names) players.push_back(perfect(name));
  ConsoleFixture console;
  console.type(gameLines(players));
  playWholeRun();

  const ScreenBuffer& screen = console.shots().back();
  const std::string sentence =
      " The game resulted in a tie between Alexandria-Marie, Bartholomew-Jude, Constantinopolis, "
      "Dorothea-Eugenie, Evangeline-Rosie and Fitzgerald-Henry with 300 points!";
  // The text breaks at the edge, not between words: row 40 ends in "Constantinop" and row 41
  // starts with "olis". Row 40 is read untrimmed, so a blank at the edge would not be lost in the
  // joined text.
  EXPECT_EQ(screen.rowText(40) + screen.trimmedRowText(41), sentence);
  // The team line is one row lower than expectClosingLines expects, so the rows are checked here
  // one by one.
  EXPECT_EQ(screen.trimmedRowText(42), " The team scored a total of 1800 points.");
  EXPECT_EQ(screen.trimmedRowText(44), kPlayAgain);
  // The shot covers the time up to the question, the live screen also what came after the answer.
  EXPECT_EQ(screen.scrollCount(), 0U);
  EXPECT_EQ(console.screen().scrollCount(), 0U);
}

TEST(ResultsScreen, TrophyAndClosingLinesKeepTheBackgroundInForce) {
  constexpr std::uint16_t kWhiteOnBlue = 0x1F;
  const std::vector<PlayerScript> players = {nineties("Ann"), nineties("Bob")};
  ConsoleFixture console;
  // Set before the run, so that the program starts with this background in force.
  console.device().screen().setAttributes(kWhiteOnBlue);
  console.type(gameLines(players));
  playWholeRun();

  const ScreenBuffer& screen = console.shots().back();
  expectTrophy(screen, 2, kWhiteOnBlue);
  // The colour before the results screen is not restored: light grey stays.
  expectClosingLines(screen, 2, " The game resulted in a tie between Ann and Bob with 90 points!",
                     " The team scored a total of 180 points.", kWhiteOnBlue);
}

TEST(ResultsScreen, TieOfTwoAmongThreeMatchesItsGoldenScreen) {
  // Cat reaches Ann's 150 by another way: the five strikes are worth 30, 30, 30, 20 and 10, four
  // frames add nothing and the tenth adds 30. The tie rests on equal totals, not on equal frames.
  const std::vector<PlayerScript> players = {
      spares("Ann"),
      nineties("Bob"),
      {"Cat", {"X", "X", "X", "X", "X", "--", "--", "--", "--", "XXX"}},
  };
  ConsoleFixture console;
  console.type(gameLines(players));
  playWholeRun();

  const ScreenBuffer& screen = console.shots().back();
  expectClosingLines(screen, 3, " The game resulted in a tie between Ann and Cat with 150 points!",
                     " The team scored a total of 390 points.", kDefaultAttributes);
  EXPECT_TRUE(matchesGolden(screen, "results_tie_of_two.txt"));
}

// Every screen writes a name through one path: a NUL in it (Ctrl-Space) shows
// as any other control byte does, on the board, in its turn line and in the
// results alike, and the name cannot pass for the one without it.
TEST(ResultsScreen, ANameWithANulShowsWholeOnEveryScreen) {
  const ScopedLocale utf8("C.UTF-8");
  // The length is given because a string built from the bare literal would end at the NUL and
  // equal the second player's name.
  const std::string withNul("Ann\0", 4);
  const std::vector<PlayerScript> players = {spares(withNul), nineties("Ann")};
  ConsoleFixture console;
  console.type(gameLines(players));
  playWholeRun();

  const ScreenBuffer& screen = console.shots().back();
  const std::string shown = "Ann\xEF\xBF\xBD";
  // Names end at column 17. This one takes columns 14 to 17, the NUL filling one of them, while
  // the plain name on row 6 takes 15 to 17.
  EXPECT_EQ(screen.cell({17, 3}).character, U'\uFFFD');
  EXPECT_EQ(screen.cell({14, 3}).character, U'A');
  EXPECT_EQ(screen.cell({17, 6}).character, U'n');
  EXPECT_EQ(screen.trimmedRowText(3 * 2 + 3), " Current player's turn: " + shown);
  expectClosingLines(screen, 2, " The winner for this game is " + shown + " with 150 points!",
                     " The team scored a total of 240 points.", kDefaultAttributes);
}

// Scores a script with Player itself, so the series test checks the display and not the scoring.
// The result of bowl is not needed, since the script already says which frame a ball belongs to;
// script frames count from 0, those of bowl from 1.
int totalOf(const PlayerScript& script) {
  Player player;
  for (std::size_t frame = 0; frame < script.frames.size(); ++frame) {
    for (const int pins : pinsOf(script.frames[frame])) {
      player.bowl(static_cast<std::int32_t>(frame) + 1, pins);
    }
  }
  return player.total();
}

// A night of three games through "same": from the second game on the series
// stands beside the trophy, cell by cell, in yellow, in columns 34 to 79 of
// rows 3n + 7 to 3n + 20; every other cell is as a one-game night has it.
TEST(ResultsScreen, ANightsSeriesStandsBesideTheTrophyFromItsSecondGameOn) {
  const std::vector<std::vector<PlayerScript>> nights = {
      {spares("Ann"), nineties("Bob"), perfect("Cyd")},
      {spares("Ann"), nineties("Bob"), perfect("Cyd"), gutter("Dee"), spares("Sixteen-bytes-16"),
       nineties("Fay")},
  };
  for (const std::vector<PlayerScript>& players : nights) {
    const int n = static_cast<int>(players.size());
    SCOPED_TRACE(std::to_string(n) + " bowlers");
    ConsoleFixture console;
    std::vector<std::string> lines = gameLines(players, "same");
    const std::vector<std::string> again = gameLines(players, "same");
    for (int game = 2; game <= 3; ++game) {
      // The answer "same" keeps the bowlers, so the count and the n names are left out: for three
      // bowlers the first 4 lines are skipped, and the balls and the answer remain.
      lines.insert(lines.end(), again.begin() + n + 1, again.end());
    }
    // The last "same" would ask for a fourth game.
    lines.back() = "no";
    console.type(lines);
    playWholeRun();

    std::vector<ScreenBuffer> results;
    for (const ScreenBuffer& shot : console.shots()) {
      // Picks the results out of all shots by the question's row, 34 for three bowlers; the order
      // of the games is kept.
      if (shot.trimmedRowText(3 * n + 25) == kPlayAgain) results.push_back(shot);
    }
    ASSERT_EQ(results.size(), 3u);
    // A widest line of 24 columns proves that nothing stands beside the trophy after one game.
    // This screen is then the pattern for the later ones.
    expectTrophy(results[0], n, kDefaultAttributes);
    const int top = 3 * n + 7;
    for (std::size_t game = 1; game < results.size(); ++game) {
      SCOPED_TRACE("game " + std::to_string(game + 1));
      const ScreenBuffer& screen = results[game];
      // Every game repeats the same balls, so a bowler's total is the same in each: after game 2
      // Ann's entry holds 150 twice.
      NightSeries series{{}, {}};
      for (std::size_t g = 0; g <= game; ++g) series.gameNumbers.push_back(static_cast<int>(g) + 1);
      for (const PlayerScript& player : players) {
        const int total = totalOf(player);
        series.bowlers.push_back({player.name, std::vector<std::int32_t>(game + 1, total)});
      }
      // The width of 46 is that of columns 34 to 79.
      const std::vector<std::string> expected = seriesLines(series, 46);
      for (int row = 0; row < screen.size().row; ++row) {
        const bool beside = row >= top && row < top + 14;
        const std::string text = screen.rowText(row);
        // The header's game number is the one row of the board that changes.
        if (row == 1) continue;
        EXPECT_EQ(text.substr(0, 34), results[0].rowText(row).substr(0, 34)) << "row " << row;
        if (!beside) {
          EXPECT_EQ(text, results[0].rowText(row)) << "row " << row;
          continue;
        }
        const auto line = static_cast<std::size_t>(row - top);
        // Where the series has fewer lines than the trophy's 14 rows, the rest must be blank.
        const std::string shown = line < expected.size() ? expected[line] : "";
        // From column 34 a row of 84 has 50 columns left, so the expected text is padded to 50.
        EXPECT_EQ(text.substr(34), shown + std::string(50 - shown.size(), ' ')) << "row " << row;
        for (std::size_t column = 34; column < text.size(); ++column) {
          if (text[column] == ' ') continue;
          const Coord cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
          EXPECT_EQ(screen.cell(cell).attributes, withForeground(kDefaultAttributes, kYellow));
        }
      }
      // The text before the number has 17 characters, so 18 take in a game number of one digit.
      EXPECT_EQ(screen.trimmedRowText(1).substr(0, 18),
                "| Lane: 1, Game: " + std::to_string(game + 1));
      // Drawing the series must leave the cursor after the question, where the answer is typed.
      EXPECT_EQ(screen.cursor(), results[0].cursor());
      EXPECT_EQ(screen.scrollCount(), 0U);
    }
  }
}

}  // namespace
