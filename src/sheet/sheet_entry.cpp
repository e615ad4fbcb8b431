#include "sheet/sheet_entry.h"

#include <array>
#include <charconv>
#include <optional>

#include "scoring/bowling_rules.h"
#include "sheet/formula_guard.h"
#include "sheet/frame_notation.h"
#include "sheet/sheet_rows.h"
#include "sheet/tabled_game.h"

namespace {

constexpr std::int32_t kPerfectGame = 300;
constexpr std::int32_t kLargestHandicap = 999;

struct KindName {
  ScoreKind kind;
  std::string_view word;
};
constexpr std::array<KindName, 4> kKinds = {{{ScoreKind::Bowled, "bowled"},
                                             {ScoreKind::Absent, "absent"},
                                             {ScoreKind::Vacancy, "vacancy"},
                                             {ScoreKind::Substitute, "substitute"}}};

std::string_view field(std::span<const std::string_view> fields, SheetColumn column) {
  return fields[columnIndex(column)];
}

std::string columnName(SheetColumn column) {
  return std::string(kSheetColumnNames[columnIndex(column)]);
}

RowFault faultIn(SheetColumn column, std::string why) {
  return {columnName(column), std::move(why)};
}

// Plain decimal digits, no sign, from `lowest` to `highest`.
bool readNumber(std::string_view text, std::int32_t lowest, std::int32_t highest,
                std::int32_t& value) {
  // Ten digits or fewer fit in 64 bits whatever they are.
  if (text.empty() || text.size() > 10) return false;
  std::int64_t number = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return false;
    number = number * 10 + (digit - '0');
  }
  if (number < lowest || number > highest) return false;
  value = static_cast<std::int32_t>(number);
  return true;
}

bool readSignedNumber(std::string_view text, std::int32_t largest, std::int32_t& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (!readNumber(text, 0, largest, value)) return false;
  if (negative) value = -value;
  return true;
}

// Pin counts and F, one blank between each.
bool readBalls(std::string_view text, std::vector<Ball>& balls) {
  balls.clear();
  if (text.empty()) return true;
  // Room for the most a text this long can hold, written in place.
  balls.resize((text.size() + 1) / 2);
  Ball* next = balls.data();
  std::size_t at = 0;
  for (;;) {
    if (at < text.size() && text[at] == kFoulText[0]) {
      *next++ = {0, true};
      ++at;
    } else {
      // 0 to 10: one digit, or "10", told apart without a branch.
      if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
      const int digit = text[at++] - '0';
      // As ints: clang's -Wall takes `&` between bools for a mistaken `&&`.
      const int ten =
          int{digit == 1} & int{at < text.size()} & int{text[at < text.size() ? at : 0] == '0'};
      *next++ = {ten != 0 ? kPinCount : digit, false};
      at += static_cast<std::size_t>(ten);
    }
    if (at == text.size()) {
      balls.resize(static_cast<std::size_t>(next - balls.data()));
      return true;
    }
    if (text[at] != ' ' || ++at == text.size()) return false;
  }
}

// The balls bowled by the rules, one after another, as the game took them.
// On a fault, why; else empty.
std::string playFault(const PlayedGame& played, const std::vector<Ball>& balls) {
  const std::string named = "ball " + std::to_string(played.faultBall + 1);
  switch (played.fault) {
    case PlayFault::None:
      return "";
    case PlayFault::AfterTheEnd:
      return named + " comes after the game's end";
    case PlayFault::TooManyPins:
      return named + " (" + std::to_string(balls[played.faultBall].pins) +
             ") is more pins than were standing";
    case PlayFault::TooFewBalls:
      break;
  }
  return "the balls end in frame " + std::to_string(played.frameCount + 1);
}

// A frame's few characters, compared without a call.
bool sameText(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t index = 0; index < left.size(); ++index) {
    if (left[index] != right[index]) return false;
  }
  return true;
}

// "f1" to "f10". Appended, not `"f" + ...`: at -O3 that trips a false
// -Wrestrict of GCC 12.
std::string frameColumnName(std::size_t frame) {
  std::string name = "f";
  name += std::to_string(frame + 1);
  return name;
}

// The balls played one after another, each frame's notation compared: what
// is wrong, or nothing and the game's total.
RowFault playedGameFault(std::span<const std::string_view> fields, const std::vector<Ball>& balls,
                         int& total) {
  const PlayedGame played = playGame(balls);
  if (played.fault != PlayFault::None) {
    return faultIn(SheetColumn::Balls, playFault(played, balls));
  }
  const std::span<const Ball> all(balls);
  for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
    const std::span<const Ball> frameBalls = all.subspan(
        played.frameStarts[frame], played.frameStarts[frame + 1] - played.frameStarts[frame]);
    const std::string_view written = fields[frameColumn(frame)];
    if (!isFrameNotation(frameBalls, written)) {
      // Appended, not `"'" + ...`, for the same -Wrestrict of GCC 12.
      std::string why = "'";
      why.append(written).append("' where the balls give '");
      appendFrameNotation(why, frameBalls);
      why += '\'';
      return {frameColumnName(frame), why};
    }
  }
  total = played.total();
  return {};
}

// A row of a bowled game: the balls a whole game, its frames and score theirs.
RowFault checkBowledGame(std::span<const std::string_view> fields, GameBowler& bowler) {
  if (!readBalls(field(fields, SheetColumn::Balls), bowler.balls)) {
    return faultIn(SheetColumn::Balls, "not pin counts 0 to 10 and F, one blank between");
  }
  // A rightly written game is told by looking its frames up; any other is
  // played ball by ball, which says what is wrong.
  const std::optional<int> tabled =
      tabledGameTotal(bowler.balls, fields.subspan(frameColumn(0), kFrameCount));
  int total = tabled.value_or(0);
  if (!tabled) {
    RowFault fault = playedGameFault(fields, bowler.balls, total);
    if (!fault.empty()) return fault;
  }
  const std::string_view scoreText = field(fields, SheetColumn::Score);
  if (!readNumber(scoreText, 0, kPerfectGame, bowler.score)) {
    return faultIn(SheetColumn::Score, "not a number from 0 to 300");
  }
  if (bowler.score != total) {
    return faultIn(SheetColumn::Score,
                   std::string(scoreText) + " where the balls give " + std::to_string(total));
  }
  return {};
}

// An absent bowler's or a vacancy's row: a set score, and nothing bowled.
RowFault checkSetScore(std::span<const std::string_view> fields, GameBowler& bowler) {
  for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
    if (!fields[frameColumn(frame)].empty()) {
      return {frameColumnName(frame), "a frame where nothing was bowled"};
    }
  }
  if (!field(fields, SheetColumn::Balls).empty()) {
    return faultIn(SheetColumn::Balls, "balls where nothing was bowled");
  }
  if (!readNumber(field(fields, SheetColumn::Score), 0, kPerfectGame, bowler.score)) {
    return faultIn(SheetColumn::Score, "not a number from 0 to 300");
  }
  return {};
}

// The league's columns: a kind of its words, a handicap a whole number, the
// absent bowler named for a substitute and only for one.
RowFault readLeagueColumns(std::span<const std::string_view> fields, SheetEntry& entry) {
  GameBowler& bowler = entry.bowler;
  entry.night = field(fields, SheetColumn::Night);
  if (entry.night.empty()) return faultIn(SheetColumn::Night, "no night");
  const std::string_view kind = field(fields, SheetColumn::Kind);
  entry.inLeague = !kind.empty();
  bool known = kind.empty();
  for (const KindName& name : kKinds) {
    if (kind == name.word) {
      bowler.kind = name.kind;
      known = true;
    }
  }
  if (!known) return faultIn(SheetColumn::Kind, "not bowled, absent, vacancy, substitute or empty");
  const std::string_view handicap = field(fields, SheetColumn::Handicap);
  if (!handicap.empty()) {
    std::int32_t value = 0;
    if (!readSignedNumber(handicap, kLargestHandicap, value)) {
      return faultIn(SheetColumn::Handicap, "not a whole number of pins");
    }
    bowler.handicap = value;
  }
  bowler.team.assign(unguardedView(field(fields, SheetColumn::Team)));
  bowler.standsInFor.assign(unguardedView(field(fields, SheetColumn::For)));
  const bool substitute = bowler.kind == ScoreKind::Substitute;
  if (substitute && bowler.standsInFor.empty()) {
    return faultIn(SheetColumn::For, "no absent bowler for the substitute");
  }
  if (!substitute && !bowler.standsInFor.empty()) {
    return faultIn(SheetColumn::For, "a bowler stood in for, but the kind is not substitute");
  }
  entry.match.assign(unguardedView(field(fields, SheetColumn::Match)));
  return {};
}

bool hasSetScore(ScoreKind kind) {
  return kind == ScoreKind::Absent || kind == ScoreKind::Vacancy;
}

}  // namespace

std::string_view kindWord(ScoreKind kind) {
  for (const KindName& name : kKinds) {
    if (name.kind == kind) return name.word;
  }
  return "";
}

bool isStartedTime(std::string_view text) {
  // 2026-12-24T20:15:03+01:00
  constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:dd+dd:dd";
  if (text.size() != kForm.size()) return false;
  for (std::size_t index = 0; index < kForm.size(); ++index) {
    const char want = kForm[index];
    const char got = text[index];
    if (want == 'd'   ? (got < '0' || got > '9')
        : want == '+' ? (got != '+' && got != '-')
                      : got != want) {
      return false;
    }
  }
  const auto number = [text](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t index = at; index < at + length; ++index)
      value = value * 10 + (text[index] - '0');
    return value;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return false;
  const int days = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
  // A leap second is a time of the day too; offsets reach from -12:00 to +14:00.
  return day >= 1 && day <= days && number(11, 2) <= 23 && number(14, 2) <= 59 &&
         number(17, 2) <= 60 && number(20, 2) <= 14 && number(23, 2) <= 59;
}

RowFault readEntry(std::span<const std::string_view> fields, SheetFormat format,
                   SheetEntry& entry) {
  const std::size_t columns = columnCount(format);
  if (fields.size() != columns) {
    // An empty line is what a hand edit most often leaves: named as such.
    if (fields.size() == 1 && fields[0].empty()) {
      return {"", "an empty line, where a row has " + std::to_string(columns) + " fields"};
    }
    return {"", std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                    " where the header has " + std::to_string(columns)};
  }
  // A night's rows share their time: a text seen just before is checked already.
  const std::string_view started = field(fields, SheetColumn::Started);
  const bool sameStart = !entry.started.empty() && sameText(started, entry.started);
  entry.started = started;
  if (!sameStart && !isStartedTime(entry.started)) {
    return faultIn(SheetColumn::Started, "not a time such as 2026-12-24T20:15:03+01:00");
  }
  if (!readNumber(field(fields, SheetColumn::Lane), 1, INT32_MAX, entry.lane)) {
    return faultIn(SheetColumn::Lane, "not a number from 1 up");
  }
  if (!readNumber(field(fields, SheetColumn::Game), 1, INT32_MAX, entry.game)) {
    return faultIn(SheetColumn::Game, "not a number from 1 up");
  }
  // Field by field, so that the strings keep their room from row to row.
  GameBowler& bowler = entry.bowler;
  bowler.name.assign(unguardedView(field(fields, SheetColumn::Bowler)));
  bowler.balls.clear();
  bowler.score = 0;
  bowler.handicap.reset();
  bowler.team.clear();
  bowler.kind = ScoreKind::Bowled;
  bowler.standsInFor.clear();
  entry.match.clear();
  entry.inLeague = false;
  if (format == SheetFormat::League) {
    RowFault league = readLeagueColumns(fields, entry);
    if (!league.empty()) return league;
  } else {
    // The first format knew a night by its start and lane: the lane's number,
    // not its text ("01" is lane 1).
    entry.night.assign(entry.started).append(" lane ").append(std::to_string(entry.lane));
  }
  if (entry.bowler.name.empty() && entry.bowler.kind != ScoreKind::Vacancy) {
    return faultIn(SheetColumn::Bowler, "no bowler");
  }
  return hasSetScore(entry.bowler.kind) ? checkSetScore(fields, entry.bowler)
                                        : checkBowledGame(fields, entry.bowler);
}
