#include "sheet/sheet_entry.h"

#include <array>
#include <charconv>

#include "scoring/player.h"
#include "sheet/formula_guard.h"
#include "sheet/frame_notation.h"
#include "sheet/sheet_rows.h"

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

const std::string& field(std::span<const std::string> fields, SheetColumn column) {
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
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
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
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view ball = text.substr(0, blank);
    std::int32_t pins = 0;
    if (ball == kFoulText) {
      balls.push_back({0, true});
    } else if (readNumber(ball, 0, kPinCount, pins)) {
      balls.push_back({pins, false});
    } else {
      return false;
    }
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
    if (text.empty()) return false;
  }
  return true;
}

// The balls bowled by the rules, one after another, as the game took them.
// On a fault, why; else the player holds the ten frames.
std::string playBalls(const std::vector<Ball>& balls, Player& player) {
  for (std::size_t index = 0; index < balls.size(); ++index) {
    const Ball& ball = balls[index];
    const std::string number = "ball " + std::to_string(index + 1);
    if (player.frames.size() == kFrameCount) return number + " comes after the game's end";
    const auto frameNumber = static_cast<std::int32_t>(player.frames.size() + 1);
    if (!ball.foul && !player.accepts(frameNumber, ball.pins)) {
      return number + " (" + std::to_string(ball.pins) + ") is more pins than were standing";
    }
    player.bowl(frameNumber, ball);
  }
  if (player.frames.size() < kFrameCount) {
    return "the balls end in frame " + std::to_string(player.frames.size() + 1);
  }
  return "";
}

// A row of a bowled game: the balls a whole game, its frames and score theirs.
// "f1" to "f10". Appended, not `"f" + ...`: at -O3 that trips a false
// -Wrestrict of GCC 12.
std::string frameColumnName(std::size_t frame) {
  std::string name = "f";
  name += std::to_string(frame + 1);
  return name;
}

RowFault checkBowledGame(std::span<const std::string> fields, GameBowler& bowler) {
  if (!readBalls(field(fields, SheetColumn::Balls), bowler.balls)) {
    return faultIn(SheetColumn::Balls, "not pin counts 0 to 10 and F, one blank between");
  }
  Player player;
  const std::string fault = playBalls(bowler.balls, player);
  if (!fault.empty()) return faultIn(SheetColumn::Balls, fault);
  const auto frames = splitFrames(bowler.balls);
  for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
    const std::string written = fields[frameColumn(frame)];
    const std::string played = frameNotation(frames[frame]);
    if (written != played) {
      return {frameColumnName(frame), "'" + written + "' where the balls give '" + played + "'"};
    }
  }
  const std::string& scoreText = field(fields, SheetColumn::Score);
  if (!readNumber(scoreText, 0, kPerfectGame, bowler.score)) {
    return faultIn(SheetColumn::Score, "not a number from 0 to 300");
  }
  if (bowler.score != player.total()) {
    return faultIn(SheetColumn::Score,
                   scoreText + " where the balls give " + std::to_string(player.total()));
  }
  return {};
}

// An absent bowler's or a vacancy's row: a set score, and nothing bowled.
RowFault checkSetScore(std::span<const std::string> fields, GameBowler& bowler) {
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
RowFault readLeagueColumns(std::span<const std::string> fields, SheetEntry& entry) {
  GameBowler& bowler = entry.bowler;
  entry.night = field(fields, SheetColumn::Night);
  if (entry.night.empty()) return faultIn(SheetColumn::Night, "no night");
  const std::string& kind = field(fields, SheetColumn::Kind);
  entry.inLeague = !kind.empty();
  bool known = kind.empty();
  for (const KindName& name : kKinds) {
    if (kind == name.word) {
      bowler.kind = name.kind;
      known = true;
    }
  }
  if (!known) return faultIn(SheetColumn::Kind, "not bowled, absent, vacancy, substitute or empty");
  const std::string& handicap = field(fields, SheetColumn::Handicap);
  if (!handicap.empty()) {
    std::int32_t value = 0;
    if (!readSignedNumber(handicap, kLargestHandicap, value)) {
      return faultIn(SheetColumn::Handicap, "not a whole number of pins");
    }
    bowler.handicap = value;
  }
  bowler.team = unguardedText(field(fields, SheetColumn::Team));
  bowler.standsInFor = unguardedText(field(fields, SheetColumn::For));
  const bool substitute = bowler.kind == ScoreKind::Substitute;
  if (substitute && bowler.standsInFor.empty()) {
    return faultIn(SheetColumn::For, "no absent bowler for the substitute");
  }
  if (!substitute && !bowler.standsInFor.empty()) {
    return faultIn(SheetColumn::For, "a bowler stood in for, but the kind is not substitute");
  }
  entry.match = unguardedText(field(fields, SheetColumn::Match));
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

RowFault readEntry(std::span<const std::string> fields, SheetFormat format, SheetEntry& entry) {
  const std::size_t columns = columnCount(format);
  if (fields.size() != columns) {
    return {"", std::to_string(fields.size()) + " fields where the header has " +
                    std::to_string(columns)};
  }
  entry.started = field(fields, SheetColumn::Started);
  if (!isStartedTime(entry.started)) {
    return faultIn(SheetColumn::Started, "not a time such as 2026-12-24T20:15:03+01:00");
  }
  if (!readNumber(field(fields, SheetColumn::Lane), 1, INT32_MAX, entry.lane)) {
    return faultIn(SheetColumn::Lane, "not a number from 1 up");
  }
  if (!readNumber(field(fields, SheetColumn::Game), 1, INT32_MAX, entry.game)) {
    return faultIn(SheetColumn::Game, "not a number from 1 up");
  }
  entry.bowler = GameBowler{};
  entry.bowler.name = unguardedText(field(fields, SheetColumn::Bowler));
  entry.match.clear();
  entry.inLeague = false;
  if (format == SheetFormat::League) {
    const RowFault league = readLeagueColumns(fields, entry);
    if (!league.empty()) return league;
  } else {
    // The first format knew a night by its start and lane.
    entry.night = entry.started + " lane " + std::to_string(entry.lane);
  }
  if (entry.bowler.name.empty() && entry.bowler.kind != ScoreKind::Vacancy) {
    return faultIn(SheetColumn::Bowler, "no bowler");
  }
  return hasSetScore(entry.bowler.kind) ? checkSetScore(fields, entry.bowler)
                                        : checkBowledGame(fields, entry.bowler);
}
