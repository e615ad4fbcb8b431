/*
 * Gives score sheets as text to the standings reader and compares averages, highs and faults with
 * values worked out by hand or by a plainer reckoning. Helpers make balls for a wanted score, turn
 * them into rows with sheetRows and put a header of the same form before them; several tests then
 * edit the rows to provoke a fault. readStandings takes a whole text at once, while SheetReader is
 * fed pieces, passes entries to a callback such as one that fills a StandingsTally, and reports
 * through finish.
 */
#include "sheet/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "sheet/local_time.h"
#include "sheet/sheet_reading.h"
#include "sheet/sheet_rows.h"

namespace {

const SheetForm kFirstForm{SheetFormat::First, false, ',', "\r\n", false};
const SheetForm kLeagueForm{};

// A whole game of the given score: open frames up to 90, a spare in the
// tenth to 99, spares in every frame from 100 to 191, or the perfect game.
std::vector<Ball> ballsFor(int score) {
  // Meant for 0 to 191 and 300. Ten open frames hold at most 90 pins, hence the spare from 91 on:
  // for 95, nine frames share 75 pins and the tenth, 5 5 10, adds 20. From 192 to 299 spread would
  // run out of frames and drop the pins left over.
  std::vector<Ball> balls;
  // Spreads `pins` over `frames` frames, at most 9 a frame, each frame's
  // first ball followed by `second(first)`.
  const auto spread = [&balls](int pins, int frames, auto second) {
    for (int frame = 0; frame < frames; ++frame) {
      // A first ball of at most 9 is never a strike, so each frame takes two balls; once the pins
      // are used up, the remaining frames start with 0.
      const int first = std::min(9, pins);
      pins -= first;
      balls.push_back({first, false});
      balls.push_back({second(first), false});
    }
  };
  const auto open = [](int) { return 0; };
  const auto spare = [](int first) { return 10 - first; };
  if (score == 300) return std::vector<Ball>(12, Ball{10, false});
  if (score <= 90) {
    spread(score, 10, open);
  } else if (score < 100) {
    spread(score - 20, 9, open);
    balls.insert(balls.end(), {{5, false}, {5, false}, {10, false}});
  } else {
    // 100 plus the first balls of frames 2 to 10 and the last ball.
    const int last = std::min(10, score - 100);
    // A spare scores 10 plus the next ball, so ten spares make 100 plus the ten balls that follow
    // them. For 137, last is 10 and the other 27 pins go to frames 2 to 10 as 9, 9, 9 and six
    // zeros: 100 + 27 + 10.
    balls.push_back({0, false});
    balls.push_back({10, false});
    spread(score - 100 - last, 9, spare);
    balls.push_back({last, false});
  }
  return balls;
}

// Fixed moments, whole days apart: two different days give two different start times, which the
// first format needs to tell nights apart on one lane.
std::chrono::system_clock::time_point startedAt(int day) {
  return std::chrono::system_clock::time_point(std::chrono::hours(24 * (20800 + day)));
}

// A row as the program writes it, of a night given by its day and identity.
std::string row(int day, int lane, int game, const std::string& bowler, int score,
                const SheetForm& form = kFirstForm, const std::string& night = "n") {
  FinishedGame played;
  played.night = night;
  played.started = startedAt(day);
  played.lane = lane;
  played.game = game;
  GameBowler who;
  who.name = bowler;
  // The reader refuses a score that the balls do not give, so the balls are made from the score.
  who.balls = ballsFor(score);
  who.score = score;
  played.bowlers = {who};
  return sheetRows(played, form);
}

// Rows bring their own line ends, so one string may hold several rows. The form must be the one
// the rows were written in.
std::string sheet(const std::vector<std::string>& rows, const SheetForm& form = kFirstForm) {
  std::string text = headerLine(form);
  for (const std::string& line : rows) text += line;
  return text;
}

struct StandingsCase {
  std::string name;
  std::string sheet;
  std::vector<Standing> standings;
};

TEST(Standings, EachSheetGivesTheAveragesAndHighsReckonedByHand) {
  const std::vector<StandingsCase> cases = {
      {"an empty sheet", sheet({}), {}},
      {"a file of no bytes", "", {}},
      {"one game", sheet({row(1, 1, 1, "Ann", 187)}), {{"Ann", 1, 187, 187, 187}}},
      // Ann: 150 + 161 + 172 on night 1 (483), 190 on night 2: 673 / 4 = 168.25.
      // Bob: 170 + 171 + 172 (513), 90: 603 / 4 = 150.75. Two nights' series.
      {"several nights",
       sheet({row(1, 1, 1, "Ann", 150), row(1, 1, 1, "Bob", 170), row(1, 1, 2, "Ann", 161),
              row(1, 1, 2, "Bob", 171), row(1, 1, 3, "Ann", 172), row(1, 1, 3, "Bob", 172),
              row(2, 1, 1, "Ann", 190), row(2, 1, 1, "Bob", 90)}),
       {{"Ann", 4, 673, 190, 483}, {"Bob", 4, 603, 172, 513}}},
      // 301 / 2 and 300 / 2 are both 150: a tie, by name.
      {"a tie of averages after the fraction is dropped",
       sheet({row(1, 1, 1, "Cat", 150), row(1, 1, 2, "Cat", 151), row(1, 1, 1, "Bob", 190),
              row(1, 1, 2, "Bob", 110), row(1, 1, 1, "Dan", 99)}),
       {{"Bob", 2, 300, 190, 300}, {"Cat", 2, 301, 151, 301}, {"Dan", 1, 99, 99, 99}}},
      // The same start on two lanes is two nights; the name's guard is taken off.
      {"two lanes at one time in the first format",
       sheet({row(1, 1, 1, "=Eve", 100), row(1, 2, 1, "=Eve", 120), row(2, 1, 1, "Fay, Jr", 0)}),
       {{"=Eve", 2, 220, 120, 120}, {"Fay, Jr", 1, 0, 0, 0}}},
      // A lane is its number, however a spreadsheet wrote it: "01" is lane 1.
      {"one night in the first format, its lane once written 01",
       sheet({row(1, 1, 1, "Sam", 180), [] {
                // Turns the second game's lane 1 into 01. The start and the lane tell nights apart
                // in this format, so taking 01 for another lane would split the night and give a
                // high series of 180, not 280.
                std::string edited = row(1, 1, 2, "Sam", 100);
                return edited.replace(edited.find(",1,2,"), 5, ",01,2,");
              }()}),
       {{"Sam", 2, 280, 180, 280}}},
      // Nights are their identities, whatever second and lane they started on;
      // a bowler is one name across them.
      {"two nights in one second on one lane",
       sheet(
           {row(1, 1, 1, "Sam", 180, kLeagueForm, "a"), row(1, 1, 2, "Sam", 170, kLeagueForm, "a"),
            row(1, 1, 1, "Sam", 150, kLeagueForm, "b"), row(1, 1, 2, "Sam", 160, kLeagueForm, "b")},
           kLeagueForm),
       {{"Sam", 4, 660, 180, 350}}},
      {"two lanes' nights in one second",
       sheet(
           {row(1, 1, 1, "Sam", 180, kLeagueForm, "a"), row(1, 2, 1, "Sam", 190, kLeagueForm, "b"),
            row(1, 1, 2, "Sam", 100, kLeagueForm, "a"), row(1, 2, 2, "Sam", 120, kLeagueForm, "b")},
           kLeagueForm),
       {{"Sam", 4, 590, 190, 310}}},
      {"one night over two started times",
       sheet(
           {row(1, 1, 1, "Sam", 180, kLeagueForm, "a"), row(2, 1, 2, "Sam", 100, kLeagueForm, "a")},
           kLeagueForm),
       {{"Sam", 2, 280, 180, 280}}},
  };
  for (const StandingsCase& c : cases) {
    const StandingsReading reading = readStandings(c.sheet);
    EXPECT_EQ(reading.fault, "") << c.name;
    EXPECT_EQ(reading.standings, c.standings) << c.name;
  }
}

// Many nights, their rows interleaved as lanes sharing a sheet write them
// and some night taken up again long after: each night's series is its own.
TEST(Standings, ManyInterleavedNightsKeepTheirOwnSeries) {
  const std::vector<std::string> names = {"Ann", "Bob", "Cat", "Dan", "Eve"};
  StandingsTally tally;
  std::map<std::string, Standing> expected;
  std::map<std::pair<int, std::string>, std::int32_t> series;
  // Books each score twice: in the tally under test, and in plain maps keyed by name and by night
  // with name, which supply the expected answer.
  const auto take = [&](int night, const std::string& name, std::int32_t score) {
    SheetEntry entry;
    entry.night = "night " + std::to_string(night);
    entry.bowler.name = name;
    entry.bowler.score = score;
    tally.take(entry);
    Standing& standing = expected[name];
    standing.bowler = name;
    ++standing.games;
    standing.pins += score;
    standing.highGame = std::max(standing.highGame, score);
    // The += adds to the night's series and yields the new sum, so the high is taken over running
    // sums. That equals the high of the finished series because no score is below 0.
    standing.highSeries = std::max(standing.highSeries, series[{night, name}] += score);
  };
  // Each block holds three nights whose rows alternate game by game. From block 30 on, the night
  // 30 earlier gets one more 200 for Ann: on night 0 it adds to a series she has, while night 6
  // had only Bob, Cat and Dan, so it starts a new one.
  for (int block = 0; block < 600; block += 3) {
    for (int game = 0; game < 3; ++game) {
      for (int night = block; night < block + 3; ++night) {
        for (int turn = 0; turn < 3; ++turn) {
          const std::string& name = names[static_cast<std::size_t>(night + turn) % names.size()];
          take(night, name, (night * 37 + game * 101 + turn * 53) % 301);
        }
      }
    }
    // A night of long before, bowled once more.
    if (block >= 30) take(block - 30, names[0], 200);
  }
  std::vector<Standing> wanted;
  for (const auto& [name, standing] : expected) wanted.push_back(standing);
  // Starts from the map's name order and applies the order the tally must give: higher average
  // first, ties by name.
  std::stable_sort(wanted.begin(), wanted.end(), [](const Standing& left, const Standing& right) {
    return left.average() != right.average() ? left.average() > right.average()
                                             : left.bowler < right.bowler;
  });
  EXPECT_EQ(tally.standings(), wanted);
}

TEST(Standings, AnAbsentBowlersOrAVacancysSetScoreNeverCountsForABowler) {
  const std::string started = localTimeText(startedAt(1));
  // Written out by hand because row only makes bowled games: ten empty frames, a set score and no
  // balls. The vacancy has no bowler's name, which is a fault in a bowled row but not here.
  const std::string rows = started +
                           ",1,1,Ann,,,,,,,,,,,150,,n,,Tigers,absent,,Tigers v Lions\r\n" +
                           started + ",1,1,,,,,,,,,,,,120,,n,,Tigers,vacancy,,Tigers v Lions\r\n";
  const StandingsReading reading = readStandings(sheet({rows}, kLeagueForm));
  EXPECT_EQ(reading.fault, "");
  EXPECT_TRUE(reading.standings.empty());
}

TEST(Standings, AMalformedRowIsAFaultOnItsLineAndGivesNoStandings) {
  const std::string good = row(1, 1, 1, "Ann", 100);
  const std::string started = localTimeText(startedAt(1));
  struct FaultCase {
    std::string sheet;
    int line;
    std::string fault;
  };
  const FaultCase cases[] = {
      {sheet({good, started + ",1,1,Bob\r\n"}), 3, "4 fields where the header has 16"},
      {sheet({good, "\r\n"}), 3, "an empty line, where a row has 16 fields"},
      {sheet({good, "Bob\r\n"}), 3, "1 field where the header has 16"},
      {sheet({started + ",1,1,\"Bob,X,X\r\n"}), 2, "a quoted field that never ends"},
      {"started,lane,game\r\n" + good, 1, "not the score sheet's header"},
      {sheet({row(1, 1, 1, "", 1)}), 2, "column bowler: no bowler"},
  };
  for (const FaultCase& c : cases) {
    const StandingsReading reading = readStandings(c.sheet);
    EXPECT_EQ(reading.fault, c.fault) << c.sheet;
    EXPECT_EQ(reading.faultLine, c.line) << c.sheet;
    EXPECT_TRUE(reading.standings.empty()) << c.sheet;
  }
}

// A row edited by hand, in either format: the first field that the balls or
// the sheet's form disagree with is named.
TEST(Standings, AnEditedRowIsRefusedWithItsLineAndColumn) {
  struct EditCase {
    std::string name;
    std::string from;  // a piece of the row as written
    std::string to;    // as edited
    std::string fault;
  };
  const std::string started = localTimeText(startedAt(1));
  // 137 as ballsFor bowls it: -/ 9/ 9/ 9/ -/ -/ -/ -/ -/ -/X.
  const EditCase cases[] = {
      {"the score", ",137,", ",237,", "column score: 237 where the balls give 137"},
      {"a score past 300", ",137,", ",999,", "column score: not a number from 0 to 300"},
      {"a frame", ",-/,9/,", ",X,9/,", "column f1: 'X' where the balls give '-/'"},
      {"a ball", ",0 10 9 1 ", ",0 10 9 2 ",
       "column balls: ball 4 (2) is more pins than were standing"},
      {"a ball past 10", ",0 10 9 1 ", ",0 10 11 1 ",
       "column balls: not pin counts 0 to 10 and F, one blank between"},
      {"a missing ball", " 0 10 10", " 0 10", "column balls: the balls end in frame 10"},
      {"a ball after the end", ",137,0 10 ", ",137,0 0 0 10 ",
       "column balls: ball 22 comes after the game's end"},
      {"a lane 0", started + ",1,", started + ",0,", "column lane: not a number from 1 up"},
      {"a game 0", started + ",1,1,", started + ",1,0,", "column game: not a number from 1 up"},
      {"a bad time", started, "2026-02-30T19:00:00+01:00",
       "column started: not a time such as 2026-12-24T20:15:03+01:00"},
      {"no time", started, "", "column started: not a time such as 2026-12-24T20:15:03+01:00"},
      {"a name not UTF-8", ",Ann,", ",Zo\xEB,", "column bowler: not UTF-8: save it as CSV UTF-8"},
  };
  for (const SheetForm& form : {kFirstForm, kLeagueForm}) {
    const std::string good = row(1, 1, 1, "Ann", 137, form);
    // Shows that the unedited row is accepted, even twice, so a fault below comes from the edit
    // alone.
    ASSERT_EQ(readStandings(sheet({good, good}, form)).fault, "") << good;
    for (const EditCase& c : cases) {
      std::string edited = good;
      // Only the first match is edited, so a piece must occur first where the edit is meant: in
      // 137 the first -/ followed by 9/ is frame 1. The assertion below stops the test before
      // replace would throw on npos.
      const std::size_t at = edited.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.name << ": " << good;
      edited.replace(at, c.from.size(), c.to);
      const StandingsReading reading = readStandings(sheet({good, edited}, form));
      // In the case of a ball after the end, the edit makes frame 1 an open 0 0 and pushes the old
      // frames back by one. The tenth frame is then a spare whose bonus is ball 21, so ball 22 is
      // the first one too many.
      EXPECT_EQ(reading.fault, c.fault) << c.name << ": " << edited;
      EXPECT_EQ(reading.faultLine, 3) << c.name;
      EXPECT_TRUE(reading.standings.empty()) << c.name;
    }
  }
  // A perfect game's twelve balls, and no fewer.
  const std::string perfect = row(1, 1, 1, "Ann", 300, kLeagueForm);
  std::string short3 = perfect;
  // The length 37 is twelve 10s, eleven blanks and two commas: 24 + 11 + 2. Three strikes fill
  // frames 1 to 3, so the balls run out in frame 4.
  short3.replace(short3.find(",10 10 10 10 10 10 10 10 10 10 10 10,"), 37, ",10 10 10,");
  EXPECT_EQ(readStandings(sheet({short3}, kLeagueForm)).fault,
            "column balls: the balls end in frame 4");
}

// Text that is not UTF-8 is named by its line and column, however the bytes
// come: in a field bare or quoted, cut short at the end of the file, or in
// the header, which has no columns yet.
TEST(Standings, TextNotUtf8IsRefusedInItsColumn) {
  const SheetForm quoted{SheetFormat::League, false, ',', "\r\n", true};
  const std::string played = row(1, 1, 1, "Ann", 137, kLeagueForm);
  // The program writes UTF-8 whatever was typed: the Latin-1 byte is an edit.
  const auto latin1 = [](std::string text) { return text.replace(text.find("Zoe"), 3, "Zo\xEB"); };
  // Drops the row's CRLF and fills its empty match field, so that the row ends with the file. The
  // E2 82 added below are the first two bytes of a three-byte character whose third never comes.
  const std::string last = played.substr(0, played.size() - 2) + "Tigers v Lions";
  struct Utf8Case {
    std::string name;
    std::string sheet;
    int line;
    std::string column;
  };
  const Utf8Case cases[] = {
      {"a bare name", sheet({played, latin1(row(1, 1, 1, "Zoe", 99, kLeagueForm))}, kLeagueForm), 3,
       "bowler"},
      {"a quoted name", sheet({latin1(row(1, 1, 1, "Zoe", 99, quoted))}, quoted), 2, "bowler"},
      {"a row's first byte", sheet({played, "\xFF" + played}, kLeagueForm), 3, "started"},
      {"cut short at the end", sheet({played, last + "\xE2\x82"}, kLeagueForm), 3, "match"},
      {"the header", "started,lane\xFF\r\n" + played, 1, ""},
  };
  for (const Utf8Case& c : cases) {
    // Pieces of one byte split a multi-byte character across calls to feed; the last size passes
    // the whole sheet in one call.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, c.sheet.size()}) {
      SheetReader reader([](const SheetEntry&) {});
      for (std::size_t at = 0; at < c.sheet.size(); at += piece)
        reader.feed(c.sheet.substr(at, piece));
      const SheetReading read = reader.finish();
      EXPECT_EQ(read.fault, "not UTF-8: save it as CSV UTF-8")
          << c.name << " in pieces of " << piece;
      EXPECT_EQ(read.faultLine, c.line) << c.name << " in pieces of " << piece;
      EXPECT_EQ(read.faultColumn, c.column) << c.name << " in pieces of " << piece;
    }
  }
}

TEST(Standings, TheLeagueColumnsAreWellFormed) {
  const std::string started = localTimeText(startedAt(1));
  const std::string played = row(1, 1, 1, "Ann", 137, kLeagueForm);
  // Holds whatever follows the name, not just the frames. Cutting it at the night n leaves frames,
  // score and balls, so head ends just where a case's tail, which begins with the night, joins on.
  const std::string frames = played.substr(played.find(",Ann,") + 5);
  const std::string head = started + ",1,1,Ann," + frames.substr(0, frames.find(",n,")) + ",";
  struct LeagueCase {
    std::string tail;  // night to match
    std::string fault;
  };
  // A negative handicap is accepted, and the kind must match in letter case. The absent row fails
  // at f1 because head brings the frames of a bowled 137.
  const LeagueCase cases[] = {
      {"n,12,Tigers,bowled,,Tigers v Lions\r\n", ""},
      {"n,-4,,bowled,,\r\n", ""},
      {"n,,,substitute,Bob,\r\n", ""},
      {",,,,,\r\n", "column night: no night"},
      {"n,1.5,,bowled,,\r\n", "column handicap: not a whole number of pins"},
      {"n,,,Bowled,,\r\n", "column kind: not bowled, absent, vacancy, substitute or empty"},
      {"n,,,substitute,,\r\n", "column for: no absent bowler for the substitute"},
      {"n,,,bowled,Bob,\r\n", "column for: a bowler stood in for, but the kind is not substitute"},
      {"n,,,absent,,\r\n", "column f1: a frame where nothing was bowled"},
  };
  for (const LeagueCase& c : cases) {
    const std::string text = sheet({head + c.tail}, kLeagueForm);
    EXPECT_EQ(readStandings(text).fault, c.fault) << text;
  }
}

// What spreadsheets save: a byte-order mark, quotes, semicolons, either line
// end; every form reads as the same sheet, however the bytes are cut.
TEST(Standings, ASheetReadsTheSameInEveryFormASpreadsheetSavesIt) {
  // 137 + 150 is 287, an average of 143. The second name holds a semicolon and quotes, so with a
  // semicolon as separator it is read whole only if its quoting is undone correctly.
  const std::vector<Standing> expected = {{"Ann", 2, 287, 150, 287},
                                          {"O'Neil; \"Jo\"", 1, 99, 99, 99}};
  for (const bool mark : {false, true}) {
    for (const char separator : {',', ';'}) {
      for (const char* lineEnd : {"\r\n", "\n"}) {
        for (const bool quotes : {false, true}) {
          const SheetForm form{SheetFormat::League, mark, separator, lineEnd, quotes};
          std::string text = std::string(mark ? "\xEF\xBB\xBF" : "") +
                             sheet({row(1, 1, 1, "Ann", 137, form), row(1, 1, 2, "Ann", 150, form),
                                    row(1, 1, 1, "O'Neil; \"Jo\"", 99, form)},
                                   form);
          const std::string shown = std::string(mark ? "mark " : "") + separator +
                                    (lineEnd[0] == '\r' ? " CRLF" : " LF") +
                                    (quotes ? " quoted" : "");
          const StandingsReading whole = readStandings(text);
          EXPECT_EQ(whole.fault, "") << shown << "\n" << text;
          EXPECT_EQ(whole.standings, expected) << shown;
          // These sizes cut inside the byte-order mark, between CR and LF and within quoted
          // fields, so the reader has to carry its state from one feed to the next.
          for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
            StandingsTally tally;
            SheetReader reader([&tally](const SheetEntry& entry) { tally.take(entry); });
            for (std::size_t at = 0; at < text.size(); at += piece)
              reader.feed(text.substr(at, piece));
            const SheetReading read = reader.finish();
            EXPECT_EQ(read.fault, "") << shown << " in pieces of " << piece;
            EXPECT_EQ(tally.standings(), expected) << shown << " in pieces of " << piece;
            // The reader is not told the form: it has to find the mark, separator, line end and
            // quoting from the bytes.
            EXPECT_EQ(read.form, form) << shown << " in pieces of " << piece;
          }
        }
      }
    }
  }
}

TEST(Standings, TheColumnsLineUpByTheNamesWidthInColumns) {
  // Width is counted in screen columns, not bytes: 山田太郎 is 12 bytes but 8 columns and sets the
  // width, and Zoë is 4 bytes but 3 columns. The escape character, which would begin a
  // clear-screen sequence, is replaced by U+FFFD and takes one column.
  const std::vector<Standing> standings = {
      {"Zoë", 3, 450, 180, 450}, {"山田太郎", 1, 95, 95, 95}, {"Bo\x1b[2J", 2, 20, 10, 20}};
  EXPECT_EQ(standingsText(standings),
            "Bowler    Games  Pins  Average  High game  High series\n"
            "Zoë           3   450      150        180          450\n"
            "山田太郎      1    95       95         95           95\n"
            "Bo\xEF\xBF\xBD[2J        2    20       10         10           20\n");
}

TEST(Standings, EachColumnWidensToItsWidestValue) {
  // A heading sets the least width of its column: 123456 is wider than Games and widens it, while
  // 1234567890 still fits under High series. The average is 20000000 / 123456, 162 once the
  // fraction is dropped.
  const std::vector<Standing> standings = {{"Ann", 123456, 20000000, 180, 1234567890},
                                           {"Bob", 1, 95, 95, 95}};
  EXPECT_EQ(standingsText(standings),
            "Bowler   Games      Pins  Average  High game  High series\n"
            "Ann     123456  20000000      162        180   1234567890\n"
            "Bob          1        95       95         95           95\n");
}

}  // namespace
