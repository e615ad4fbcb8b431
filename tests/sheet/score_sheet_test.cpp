/*
 * Runs the score sheet against real files: opening a path gives either a sheet or a refusal, the
 * sheet appends finished games, and its rows can be read back as entries. File contents are
 * compared with what headerLine and sheetRows produce, and one test sets those two beside literal
 * text, so the comparison does not rest on them alone. Where a file is refused, the tests also
 * check that its bytes stay as they were.
 */
#include "sheet/score_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sheet/local_time.h"
#include "sheet/sheet_rows.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Each test asks for a directory named after itself, to keep clear of other tests' files, and
// removes it at the end even when an assertion has failed.
class ScoreSheetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = scratchDirectory(std::string("sheet-") + test->name());
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string path(const std::string& name) const { return (directory_ / name).string(); }

  // A file that cannot be opened reads as an empty string, so an empty result does not tell an
  // empty file from a missing one.
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
  }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the sheet opens the same path.
  static void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path directory_;
};

GameBowler bowlerOf(std::string name, std::vector<Ball> balls, std::int32_t score) {
  GameBowler bowler;
  bowler.name = std::move(name);
  bowler.balls = std::move(balls);
  bowler.score = score;
  return bowler;
}

const std::string kNight = "3f2b8c1e-5d7a-4e09-b1c6-0a9d2e4f7b13";

FinishedGame game(std::int32_t number) {
  FinishedGame played;
  // One moment for every game, so that a game built again writes the same rows
  // however slowly the test runs.
  static const auto started = std::chrono::system_clock::now();
  played.started = started;
  played.night = kNight;
  played.lane = 1;
  played.game = number;
  // Twelve strikes make 300 and twenty fouls make 0; the comma in the second name forces quotes
  // around it in the row.
  played.bowlers = {bowlerOf("Ann", std::vector<Ball>(12, Ball{10, false}), 300),
                    bowlerOf("Bob, Jr", std::vector<Ball>(20, Ball{0, true}), 0)};
  return played;
}

const std::string kHeaderLine =
    "started,lane,game,bowler,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,score,balls,night,handicap,team,kind,"
    "for,match\r\n";
const std::string kFirstHeaderLine = std::string(kSheetHeader) + "\r\n";
const SheetForm kFirstForm{SheetFormat::First, false, ',', "\r\n", false};

TEST_F(ScoreSheetFile, ANewFileGetsTheHeaderWithTheFirstGameAndEachGameItsRows) {
  const std::string file = path("league.csv");
  SheetOpening opening = ScoreSheet::open(file);
  ASSERT_TRUE(opening.sheet) << opening.refusal;
  EXPECT_EQ(contents(file), "") << "nothing is written before a game is over";
  opening.sheet->append(game(1));
  opening.sheet->append(game(2));
  EXPECT_TRUE(opening.sheet->allWritten());
  EXPECT_EQ(opening.sheet->unwrittenReport(), "");
  EXPECT_EQ(contents(file), kHeaderLine + sheetRows(game(1)) + sheetRows(game(2)));
  const std::string started = localTimeText(game(1).started);
  // A perfect tenth frame is written XXX and a foul F; a bowler without league data leaves five
  // empty fields after the night.
  EXPECT_EQ(sheetRows(game(1)),
            started + ",1,1,Ann,X,X,X,X,X,X,X,X,X,XXX,300,10 10 10 10 10 10 10 10 10 10 10 10," +
                kNight + ",,,,,\r\n" + started +
                ",1,1,\"Bob, Jr\",FF,FF,FF,FF,FF,FF,FF,FF,FF,FF,0,"
                "F F F F F F F F F F F F F F F F F F F F," +
                kNight + ",,,,,\r\n");
  EXPECT_EQ(headerLine(SheetForm{}), kHeaderLine);
}

TEST_F(ScoreSheetFile, ASheetIsAppendedToAsItIsWhicheverLineEndsItHas) {
  struct AppendCase {
    std::string before;
    std::string lead;  // what goes between the sheet and the new rows
    SheetForm form;    // of the rows appended
  };
  const SheetForm firstWithLf{SheetFormat::First, false, ',', "\n", false};
  // An empty file gets the league header, while a sheet keeps the format and line end it has. The
  // header without a line end needs a CRLF before the new rows, or the first of them would run on
  // in the header's line.
  const AppendCase cases[] = {
      {"", kHeaderLine, SheetForm{}},
      {kHeaderLine, "", SheetForm{}},
      {kFirstHeaderLine, "", kFirstForm},
      {std::string(kSheetHeader) + "\n", "", firstWithLf},
      {std::string(kSheetHeader), "\r\n", kFirstForm},
      {kFirstHeaderLine + sheetRows(game(1), kFirstForm), "", kFirstForm},
  };
  int index = 0;
  for (const AppendCase& c : cases) {
    const std::string file = path("sheet" + std::to_string(index++) + ".csv");
    write(file, c.before);
    SheetOpening opening = ScoreSheet::open(file);
    ASSERT_TRUE(opening.sheet) << c.before << ": " << opening.refusal;
    EXPECT_EQ(opening.sheet->format(), c.form.format) << c.before;
    opening.sheet->append(game(3));
    EXPECT_EQ(contents(file), c.before + c.lead + sheetRows(game(3), c.form)) << c.before;
  }
}

TEST_F(ScoreSheetFile, AFileThatIsNotASheetIsRefusedAndLeftAsItWas) {
  const std::string foreign = path("budget.csv");
  const std::string before = "date,amount\r\n2026-12-01,12.50\r\n";
  write(foreign, before);
  const SheetOpening opening = ScoreSheet::open(foreign);
  EXPECT_FALSE(opening.sheet);
  EXPECT_EQ(opening.refusal, "tenvale: the score sheet '" + foreign +
                                 "' is refused: its first line is not the score sheet's header\n");
  EXPECT_EQ(contents(foreign), before);

  // Near misses: a column too many, a header cut at 20 bytes, a blank before it, two of the
  // byte-order mark's three bytes, and a broken row, last or with a sound one after it. The broken
  // rows follow a good header, so opening has to look at the rows too.
  for (const std::string& start :
       {std::string(kSheetHeader) + ",extra\r\n", std::string(kSheetHeader).substr(0, 20),
        " " + kHeaderLine, "\xEF\xBB" + kHeaderLine, kHeaderLine + "a row someone cut short",
        kFirstHeaderLine + "a row someone cut short\r\n" + sheetRows(game(1), kFirstForm)}) {
    const std::string file = path("near.csv");
    write(file, start);
    EXPECT_FALSE(ScoreSheet::open(file).sheet) << start;
    EXPECT_EQ(contents(file), start);
  }
}

TEST_F(ScoreSheetFile, APathThatCannotBeAppendedToIsRefusedWithTheSystemsReason) {
  const SheetOpening missingFolder = ScoreSheet::open(path("no/such/folder.csv"));
  EXPECT_FALSE(missingFolder.sheet);
  EXPECT_NE(missingFolder.refusal.find("folder.csv' is refused: "), std::string::npos)
      << missingFolder.refusal;
  const SheetOpening folder = ScoreSheet::open(directory_.string());
  EXPECT_FALSE(folder.sheet);
  EXPECT_EQ(folder.refusal.back(), '\n');
  // The first line feed is also the last character, so the message is a single line.
  EXPECT_EQ(folder.refusal.find('\n'), folder.refusal.size() - 1) << "one line";
}

TEST_F(ScoreSheetFile, AControlInTheFilesNameReachesTheMessageAsHexOnly) {
  // The slash after the bell character makes the name point into a folder that does not exist, so
  // opening fails. Escape and bell would act on a terminal; the message shows them, and the stray
  // byte FF, as hex digits.
  const SheetOpening opening = ScoreSheet::open(directory_.string() + "/no\x1b]0;x\x07/\xff.csv");
  ASSERT_FALSE(opening.sheet);
  EXPECT_NE(opening.refusal.find("no\\x1B]0;x\\x07/\\xFF.csv"), std::string::npos)
      << opening.refusal;
}

TEST_F(ScoreSheetFile, TheStoreHandsBackEachRowAsItWasAppended) {
  const std::string file = path("league.csv");
  SheetOpening opening = ScoreSheet::open(file);
  ASSERT_TRUE(opening.sheet) << opening.refusal;
  const FinishedGame first = game(1);
  FinishedGame league = game(2);
  league.lane = 7;
  league.match = "Tigers v Lions";
  league.bowlers[0].handicap = 12;
  league.bowlers[0].team = "Tigers";
  league.bowlers[1].kind = ScoreKind::Substitute;
  league.bowlers[1].standsInFor = "Cy";
  league.bowlers[1].team = "Lions";
  opening.sheet->append(first);
  opening.sheet->append(league);
  std::vector<SheetEntry> entries;
  const SheetReading reading =
      opening.sheet->readEntries([&entries](const SheetEntry& entry) { entries.push_back(entry); });
  ASSERT_TRUE(reading.done()) << reading.fault;
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<int> lines = {2, 3, 4, 5};
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const FinishedGame& played = index < 2 ? first : league;
    const SheetEntry& entry = entries[index];
    EXPECT_EQ(entry.line, lines[index]);
    EXPECT_EQ(entry.night, kNight);
    EXPECT_EQ(entry.started, localTimeText(played.started));
    EXPECT_EQ(entry.lane, played.lane);
    EXPECT_EQ(entry.game, played.game);
    EXPECT_EQ(entry.match, played.match);
    EXPECT_EQ(entry.inLeague, index >= 2);
    EXPECT_EQ(entry.bowler, played.bowlers[index % 2]) << index;
  }
}

TEST(SheetRows, ANameIsWrittenAsWellFormedUtf8AndGuardedAndQuotedAsItNeeds) {
  FinishedGame played;
  // One name needs several rules: the leading = gets an apostrophe so that a spreadsheet takes it
  // for text, the lone byte FF becomes U+FFFD, the comma brings quotes, and the four-byte emoji
  // passes unchanged.
  played.bowlers = {bowlerOf("=Zo\xC3\xAB\xFF,\xF0\x9F\x98\x80", {Ball{3, false}}, 3)};
  const std::string rows = sheetRows(played, kFirstForm);
  EXPECT_NE(rows.find(",1,1,\"'=Zo\xC3\xAB\xEF\xBF\xBD,\xF0\x9F\x98\x80\",3,,,,,,,,,,3,3\r\n"),
            std::string::npos)
      << rows;
}

}  // namespace
