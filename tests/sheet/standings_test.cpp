/*
 * Checks how standings are reckoned from a sheet's text and how they are printed. The helpers
 * build a sheet from rows, and readStandings turns it into one Standing per bowler, highest
 * average first. A single bad row makes the whole reading a fault with its line and no standings.
 * The printed table is tested separately, from standings made by hand.
 */
#include "sheet/standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_rows.h"

namespace {

// Ten frames of a perfect game, used in the rows whatever their score.
const std::string kFrames = "X,X,X,X,X,X,X,X,X,XXX";

// A row of a sheet: the frames and balls are the standings' no concern.
std::string row(const std::string& started, int lane, int game, const std::string& bowler,
                int score) {
  return started + "," + std::to_string(lane) + "," + std::to_string(game) + "," + bowler + "," +
         kFrames + "," + std::to_string(score) + ",10 10 10 10 10 10 10 10 10 10 10 10\r\n";
}

std::string sheet(const std::vector<std::string>& rows) {
  std::string text = std::string(kSheetHeader) + "\r\n";
  for (const std::string& line : rows) text += line;
  return text;
}

const std::string kNight1 = "2026-12-17T19:00:00+01:00";
const std::string kNight2 = "2026-12-24T19:00:00+01:00";

// The numbers of a Standing are games, pins, high game and high series. The average isn't among
// them; it follows from pins and games.
struct StandingsCase {
  std::string name;
  std::string sheet;
  std::vector<Standing> standings;
};

TEST(Standings, EachSheetGivesTheAveragesAndHighsReckonedByHand) {
  // A series is the sum of a bowler's games with the same start and lane. Eve's 100 and 120 share
  // a start but not a lane, so she has 220 pins and a high series of 120. Text of no bytes is no
  // fault, even without a header.
  const std::vector<StandingsCase> cases = {
      {"an empty sheet", sheet({}), {}},
      {"a file of no bytes", "", {}},
      {"one game", sheet({row(kNight1, 1, 1, "Ann", 187)}), {{"Ann", 1, 187, 187, 187}}},
      // Ann: 150 + 161 + 172 on night 1 (483), 200 on night 2: 683 / 4 = 170.75.
      // Bob: 170 + 171 + 172 (513), 90: 603 / 4 = 150.75. Two nights' series.
      {"several nights",
       sheet({row(kNight1, 1, 1, "Ann", 150), row(kNight1, 1, 1, "Bob", 170),
              row(kNight1, 1, 2, "Ann", 161), row(kNight1, 1, 2, "Bob", 171),
              row(kNight1, 1, 3, "Ann", 172), row(kNight1, 1, 3, "Bob", 172),
              row(kNight2, 1, 1, "Ann", 200), row(kNight2, 1, 1, "Bob", 90)}),
       {{"Ann", 4, 683, 200, 483}, {"Bob", 4, 603, 172, 513}}},
      // 301 / 2 and 300 / 2 are both 150: a tie, by name.
      {"a tie of averages after the fraction is dropped",
       sheet({row(kNight1, 1, 1, "Cat", 150), row(kNight1, 1, 2, "Cat", 151),
              row(kNight1, 1, 1, "Bob", 200), row(kNight1, 1, 2, "Bob", 100),
              row(kNight1, 1, 1, "Dan", 99)}),
       {{"Bob", 2, 300, 200, 300}, {"Cat", 2, 301, 151, 301}, {"Dan", 1, 99, 99, 99}}},
      // The same start on two lanes is two nights; the name's guard is taken off.
      {"two lanes at one time",
       sheet({row(kNight1, 1, 1, "'=Eve", 100), row(kNight1, 2, 1, "'=Eve", 120),
              row(kNight2, 1, 1, "\"Fay, Jr\"", 0)}),
       {{"=Eve", 2, 220, 120, 120}, {"Fay, Jr", 1, 0, 0, 0}}},
  };
  for (const StandingsCase& c : cases) {
    const StandingsReading reading = readStandings(c.sheet);
    EXPECT_EQ(reading.fault, "") << c.name;
    EXPECT_EQ(reading.standings, c.standings) << c.name;
  }
}

TEST(Standings, AMalformedRowIsAFaultOnItsLineAndGivesNoStandings) {
  const std::string good = row(kNight1, 1, 1, "Ann", 100);
  struct FaultCase {
    std::string sheet;
    int line;
    std::string fault;
  };
  // 301 and -1 lie just outside the range of a score, and lane 0 is refused like a text. An empty
  // line counts as one empty field. Among the balls, 11 is too many pins, and two blanks in a row
  // leave an empty ball between them.
  const FaultCase cases[] = {
      {sheet({good, "2026-12-17T19:00:00+01:00,1,1,Bob\r\n"}), 3,
       "4 fields where the header has 16"},
      {sheet({good, row(kNight1, 1, 1, "Bob", 301)}), 3, "the score is not a number from 0 to 300"},
      {sheet({row(kNight1, 1, 1, "Bob", -1)}), 2, "the score is not a number from 0 to 300"},
      {sheet({row(kNight1, 0, 1, "Bob", 1)}), 2, "the lane is not a number"},
      {sheet({row(kNight1, 1, 1, "", 1)}), 2, "no bowler"},
      {sheet({row("", 1, 1, "Bob", 1)}), 2, "no time in the started field"},
      {sheet({good, "\r\n"}), 3, "1 fields where the header has 16"},
      {sheet({good, "x,1,1,Bob," + kFrames + ",1,10 11\r\n"}), 3,
       "the balls are not pin counts and F"},
      {sheet({"x,1,1,Bob," + kFrames + ",1,10  1\r\n"}), 2, "the balls are not pin counts and F"},
      {sheet({"x,1,1,\"Bob," + kFrames + ",1,1\r\n"}), 2, "a quoted field that never ends"},
      {"started,lane,game\r\n" + good, 1, "not the score sheet's header"},
  };
  for (const FaultCase& c : cases) {
    const StandingsReading reading = readStandings(c.sheet);
    EXPECT_EQ(reading.fault, c.fault) << c.sheet;
    EXPECT_EQ(reading.faultLine, c.line) << c.sheet;
    EXPECT_TRUE(reading.standings.empty()) << c.sheet;
  }
}

TEST(Standings, TheColumnsLineUpByTheNamesWidthInColumns) {
  // "山田太郎" takes eight columns, the widest name, so the numbers start after 8 + 2 columns. The
  // escape character in the last name is printed as U+FFFD, one column wide, which makes that name
  // six columns. The averages are worked out for printing: 450 / 3 = 150.
  const std::vector<Standing> standings = {
      {"Zoë", 3, 450, 180, 450}, {"山田太郎", 1, 95, 95, 95}, {"Bo\x1b[2J", 2, 20, 10, 20}};
  EXPECT_EQ(standingsText(standings),
            "Bowler    Games  Pins  Average  High game  High series\n"
            "Zoë           3   450      150        180          450\n"
            "山田太郎      1    95       95         95           95\n"
            "Bo\xEF\xBF\xBD[2J        2    20       10         10           20\n");
}

}  // namespace
