/*
 * Writes a season's sheet to disk and reads it back with readSheetRecords, leaving out one match's
 * night at a time. That is what a restart in the middle of a night needs: the games already bowled
 * tonight must not change the averages the night began with. A night to leave out is named by
 * matchNightKey from its date and match.
 */
#include "league/sheet_records.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "league/match_rows.h"
#include "sheet/local_time.h"
#include "sheet/score_sheet.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

using std::chrono::hours;

// A game of open frames, `pins` a ball.
GameBowler openGame(const std::string& name, std::int32_t pins) {
  GameBowler bowler;
  bowler.name = name;
  // Ten frames of two balls. The score of 20 * pins holds only while two balls leave pins
  // standing, so for fewer than 5 pins a ball; the test uses 2 to 4.
  bowler.balls.assign(20, Ball{pins, false});
  bowler.score = 20 * pins;
  bowler.handicap = 0;
  bowler.team = "Tigers";
  return bowler;
}

FinishedGame matchGame(std::chrono::system_clock::time_point started, std::int32_t number,
                       std::int32_t pins) {
  FinishedGame game;
  // Made from the start time, so games given the same start belong to one night.
  game.night = "night" + std::to_string(started.time_since_epoch().count());
  game.started = started;
  game.game = number;
  game.match = "Tigers v Lions";
  game.bowlers = {openGame("Ann", pins)};
  return game;
}

TEST(SheetRecords, TheRowsOfTheNightLeftOutAreNotInTheBowlersRecords) {
  const fs::path directory = scratchDirectory("sheet-records");
  const std::string path = (directory / "season.csv").string();
  // Last week's night of two games (60 and 80), and tonight's first (40)
  // before a restart.
  const auto tonight = std::chrono::system_clock::now();
  const auto lastWeek = tonight - hours(24 * 7);
  {
    SheetOpening opening = ScoreSheet::open(path);
    ASSERT_TRUE(opening.sheet);
    opening.sheet->append(matchGame(lastWeek, 1, 3));
    opening.sheet->append(matchGame(lastWeek, 2, 4));
    opening.sheet->append(matchGame(tonight, 1, 2));
    ASSERT_TRUE(opening.sheet->allWritten());
  }
  const auto dateOf = [](std::chrono::system_clock::time_point t) {
    return localTimeText(t).substr(0, 10);
  };
  struct Case {
    std::string leftOut;
    std::int32_t games;
    std::int32_t average;
  };
  // All three games average (60 + 80 + 40) / 3 = 60; without tonight's it is (60 + 80) / 2 = 70.
  // The last case names yesterday, when nothing was bowled.
  const std::vector<Case> cases = {
      {"", 3, 60},
      {matchNightKey(dateOf(tonight), "Tigers v Lions"), 2, 70},
      // Another match the same night, or the same match another night, is kept.
      {matchNightKey(dateOf(tonight), "Bears v Hawks"), 3, 60},
      {matchNightKey(dateOf(tonight - hours(24)), "Tigers v Lions"), 3, 60},
  };
  for (const Case& c : cases) {
    const SheetRecordsReading reading = readSheetRecords(path, c.leftOut);
    ASSERT_TRUE(reading.done) << reading.refusal;
    const BowlerRecord* ann = reading.records.of("Ann");
    ASSERT_NE(ann, nullptr) << c.leftOut;
    EXPECT_EQ(ann->games, c.games) << c.leftOut;
    EXPECT_EQ(ann->average(), c.average) << c.leftOut;
  }
  fs::remove_all(directory);
}

}  // namespace
