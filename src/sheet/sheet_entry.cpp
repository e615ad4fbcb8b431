/*
 * Turns one CSV record into a typed entry, testing its fields from left to right and reporting the
 * first that fails. The balls are only checked for their form, not kept.
 */
#include "sheet/sheet_entry.h"

#include <charconv>
#include <string_view>

#include "scoring/frame_record.h"
#include "sheet/formula_guard.h"
#include "sheet/sheet_rows.h"

namespace {

constexpr std::int32_t kPerfectGame = 300;
// Positions in the header; the ten frame fields, 4 to 13, are not looked at.
enum Column : std::size_t { kStarted, kLane, kGame, kBowler, kScore = 14, kBalls = 15 };

// A whole number of plain decimal digits from `lowest` to `highest`.
bool readNumber(std::string_view text, std::int32_t lowest, std::int32_t highest,
                std::int32_t& value) {
  // from_chars would accept a minus sign, so all but digits is turned away first; digits too many
  // for the type then fail through its error.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
}

bool readBalls(std::string_view text) {
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view ball = text.substr(0, blank);
    std::int32_t pins = 0;
    if (ball != kFoulText && !readNumber(ball, 0, kPinCount, pins)) return false;
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
    // "7 " ends here; in "7  2" the second blank leaves an empty ball, which readNumber refuses.
    // An empty field passes.
    if (text.empty()) return false;
  }
  return true;
}

}  // namespace

SheetEntry readEntry(const CsvRecord& record, std::string& fault) {
  SheetEntry entry;
  const std::vector<std::string>& fields = record.fields;
  // The count comes first because the later branches index up to field 15.
  if (fields.size() != kSheetFieldCount) {
    fault = std::to_string(fields.size()) + " fields where the header has " +
            std::to_string(kSheetFieldCount);
  } else if (fields[kStarted].empty()) {
    fault = "no time in the started field";
  } else if (!readNumber(fields[kLane], 1, INT32_MAX, entry.lane)) {
    fault = "the lane is not a number";
  } else if (!readNumber(fields[kGame], 1, INT32_MAX, entry.game)) {
    fault = "the game is not a number";
  } else if (fields[kBowler].empty()) {
    fault = "no bowler";
  } else if (!readNumber(fields[kScore], 0, kPerfectGame, entry.score)) {
    fault = "the score is not a number from 0 to 300";
  } else if (!readBalls(fields[kBalls])) {
    fault = "the balls are not pin counts and F";
  }
  // These two are filled for a faulty row as well, hence the size checks; the caller must look at
  // the fault before using the entry.
  entry.started = fields.empty() ? "" : fields[kStarted];
  if (fields.size() > kBowler) entry.bowler = unguardedText(fields[kBowler]);
  return entry;
}
