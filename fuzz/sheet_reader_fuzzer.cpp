// Reads any bytes as a score sheet, fed in pieces of a size the input's first
// byte picks, and holds the reading to what a sheet is: the same entries and
// the same fault as the whole text read at once; and every row it accepts a
// whole game by the rules (re-scored here by a Player), whose rows written
// again in the sheet's own form read back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/player.h"
#include "sheet/csv_text.h"
#include "sheet/sheet_reading.h"
#include "sheet/sheet_rows.h"
#include "sheet/standings.h"

namespace {

struct Read {
  SheetReading reading;
  std::vector<SheetEntry> entries;
};

Read readInPieces(std::string_view sheet, std::size_t piece) {
  Read read;
  SheetReader reader([&read](const SheetEntry& entry) { read.entries.push_back(entry); });
  for (std::size_t at = 0; at < sheet.size(); at += piece) {
    if (!reader.feed(sheet.substr(at, piece))) break;
  }
  read.reading = reader.finish();
  return read;
}

void require(bool holds) {
  if (!holds) std::abort();
}

bool sameEntry(const SheetEntry& left, const SheetEntry& right) {
  return left.night == right.night && left.started == right.started && left.lane == right.lane &&
         left.game == right.game && left.match == right.match && left.bowler == right.bowler;
}

int scoreOf(const std::vector<Ball>& balls) {
  Player player;
  for (const Ball& ball : balls) {
    const auto frame = static_cast<std::int32_t>(player.frames.size() + 1);
    require(frame <= kFrameCount && (ball.foul || player.accepts(frame, ball.pins)));
    player.bowl(frame, ball);
  }
  require(player.frames.size() == kFrameCount);
  return player.total();
}

// The entry as the program would write it again, in the sheet's form.
std::string rowOf(const SheetEntry& entry, const SheetForm& form) {
  FinishedGame game;
  game.night = entry.night;
  game.lane = entry.lane;
  game.game = entry.game;
  game.match = entry.match;
  game.bowlers = {entry.bowler};
  std::string row = sheetRows(game, form);
  // The started time is the entry's own, not one of this machine's zone.
  return csvField(entry.started, form.separator, form.quotesText) +
         row.substr(row.find(form.separator));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const std::string_view sheet(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Read whole = readInPieces(sheet, sheet.size() + 1);
  const Read pieces = readInPieces(sheet, piece);
  require(whole.reading.fault == pieces.reading.fault);
  require(whole.reading.faultLine == pieces.reading.faultLine);
  require(whole.reading.faultColumn == pieces.reading.faultColumn);
  require(whole.entries.size() == pieces.entries.size());
  for (std::size_t index = 0; index < whole.entries.size(); ++index) {
    require(sameEntry(whole.entries[index], pieces.entries[index]));
  }
  if (!whole.reading.done()) return 0;
  require(whole.reading.form == pieces.reading.form);

  // Every accepted row re-scored; written again, read back the same.
  const SheetForm& form = whole.reading.form;
  std::string again = std::string(form.byteOrderMark ? "\xEF\xBB\xBF" : "") + headerLine(form);
  for (const SheetEntry& entry : whole.entries) {
    const GameBowler& bowler = entry.bowler;
    if (bowler.kind == ScoreKind::Absent || bowler.kind == ScoreKind::Vacancy) {
      require(bowler.balls.empty() && bowler.score >= 0 && bowler.score <= 300);
    } else {
      require(scoreOf(bowler.balls) == bowler.score);
    }
    again += rowOf(entry, form);
  }
  const Read reread = readInPieces(again, again.size() + 1);
  require(reread.reading.done());
  require(reread.entries.size() == whole.entries.size());
  for (std::size_t index = 0; index < whole.entries.size(); ++index) {
    require(sameEntry(whole.entries[index], reread.entries[index]));
  }
  StandingsTally tally;
  for (const SheetEntry& entry : whole.entries) tally.take(entry);
  require(tally.standings().size() <= whole.entries.size());
  return 0;
}
