/*
 * Adds up a score sheet's entries into one record per bowler and prints the records as an aligned
 * table. Each counted entry goes through take, which updates the bowler's record and that bowler's
 * pins for the night, the two being tied by a pointer and by indexes into one pool. standings
 * copies the records out and ranks them, and standingsText measures them all before it writes a
 * line. readStandings joins a reader to a tally and gives up the whole tally when the reading ends
 * in a fault.
 */
#include "sheet/standings.h"

#include <algorithm>
#include <array>

#include "platform/text/text_alignment.h"
#include "sheet/sheet_reading.h"
#include "sheet/shown_text.h"

namespace {

// Names are measured as the sheet holds them: UTF-8 whatever the locale.
constexpr bool kSheetText = true;

struct Heading {
  const char* text;
  std::int32_t (*value)(const Standing&);
};

// This table sets the order of the number columns and, through its size, the length of each array
// of widths, headings and values.
const Heading kNumberHeadings[] = {
    {"Games", [](const Standing& s) { return s.games; }},
    {"Pins", [](const Standing& s) { return s.pins; }},
    {"Average", [](const Standing& s) { return s.average(); }},
    {"High game", [](const Standing& s) { return s.highGame; }},
    {"High series", [](const Standing& s) { return s.highSeries; }},
};
constexpr std::size_t kNumberColumns = std::size(kNumberHeadings);
constexpr const char* kBowlerHeading = "Bowler";
constexpr int kColumnGap = 2;

// Averages are compared with the fraction already dropped: 542 and 541 pins in three games both
// give 180, so the names decide, in byte order.
bool ranksBefore(const Standing& left, const Standing& right) {
  if (left.average() != right.average()) return left.average() > right.average();
  return left.bowler < right.bowler;
}

// A kind not named here adds neither a game nor pins.
bool countsForTheBowler(ScoreKind kind) {
  return kind == ScoreKind::Bowled || kind == ScoreKind::Substitute;
}

// The entry for `key`, made when missing; found without a copy of the key.
template <typename Map>
typename Map::mapped_type& entryOf(Map& map, const std::string& key) {
  const auto found = map.find(key);
  if (found != map.end()) return found->second;
  return map.emplace(key, typename Map::mapped_type{}).first->second;
}

using NumberWidths = std::array<int, kNumberColumns>;

std::string line(const std::string& bowler, int nameWidth,
                 const std::array<std::string, kNumberColumns>& numbers,
                 const NumberWidths& widths) {
  std::string text = leftAligned(bowler, nameWidth, kSheetText);
  for (std::size_t column = 0; column < numbers.size(); ++column) {
    text +=
        std::string(kColumnGap, ' ') + rightAligned(numbers[column], widths[column], kSheetText);
  }
  return text + "\n";
}

std::array<std::string, kNumberColumns> numbersOf(const Standing& standing) {
  std::array<std::string, kNumberColumns> numbers;
  for (std::size_t column = 0; column < kNumberColumns; ++column) {
    numbers[column] = std::to_string(kNumberHeadings[column].value(standing));
  }
  return numbers;
}

}  // namespace

void StandingsTally::take(const SheetEntry& entry) {
  const GameBowler& bowler = entry.bowler;
  if (!countsForTheBowler(bowler.kind)) return;
  // The test for kNoMore must come first: before the first night there is no number that text
  // could look up.
  if (lastNight_ == kNoMore || nights_.text(lastNight_) != entry.night) {
    const TextNumbers::Numbered numbered = nights_.number(entry.night);
    // firsts_ grows in step with the night numbers, so that a night's number is also its index
    // here.
    if (numbered.isNew) firsts_.push_back(kNoMore);
    lastNight_ = numbered.number;
  }
  std::uint32_t& first = firsts_[lastNight_];
  NightPins* night = nullptr;
  // A bowler is in a night's chain once at most, since an entry is added only when this walk finds
  // none.
  for (std::uint32_t at = first; at != kNoMore; at = pins_[at].next) {
    if (pins_[at].standing->bowler == bowler.name) night = &pins_[at];
  }
  if (night == nullptr) {
    Standing& found = entryOf(byBowler_, bowler.name);
    found.bowler = bowler.name;
    // The new entry goes to the front of the chain. If the night's first was 0 and the pool holds
    // 4 entries, the new one gets index 4 and next 0, and the first becomes 4. The links are
    // indexes because the pool may move as it grows.
    night = &pins_.emplace_back(NightPins{&found, 0, first});
    first = static_cast<std::uint32_t>(pins_.size() - 1);
  }
  Standing& standing = *night->standing;
  ++standing.games;
  standing.pins += bowler.score;
  standing.highGame = std::max(standing.highGame, bowler.score);
  night->pins += bowler.score;
  // The night's running total is compared after each game: 150, 200 and 180 raise it to 150, 350
  // and 530, and a later night of 500 leaves the high series at 530.
  standing.highSeries =
      static_cast<std::int32_t>(std::max<std::int64_t>(standing.highSeries, night->pins));
}

std::vector<Standing> StandingsTally::standings() const {
  std::vector<Standing> standings;
  for (const auto& [bowler, standing] : byBowler_) standings.push_back(standing);
  // The table hands out its entries in no set order, but no two share a name, so the ranking alone
  // settles the result.
  std::stable_sort(standings.begin(), standings.end(), ranksBefore);
  return standings;
}

StandingsReading readStandings(std::string_view sheet) {
  StandingsTally tally;
  // The reader's callback refers to the tally, which is therefore declared first and outlives it.
  SheetReader reader([&tally](const SheetEntry& entry) { tally.take(entry); });
  reader.feed(sheet);
  const SheetReading read = reader.finish();
  // A fault late in the text also discards the rows counted before it.
  if (!read.done()) {
    const std::string column = read.faultColumn.empty() ? "" : "column " + read.faultColumn + ": ";
    return {{}, read.faultLine, column + read.fault};
  }
  return {tally.standings(), 0, ""};
}

std::string standingsText(const std::vector<Standing>& standings) {
  int nameWidth = shownWidth(kBowlerHeading);
  NumberWidths widths{};
  std::array<std::string, kNumberColumns> headings;
  for (std::size_t column = 0; column < kNumberColumns; ++column) {
    headings[column] = kNumberHeadings[column].text;
    widths[column] = shownWidth(headings[column]);
  }
  std::vector<std::array<std::string, kNumberColumns>> rows;
  for (const Standing& standing : standings) {
    // Measured after the replacement, since that is the text the line will hold.
    nameWidth = std::max(nameWidth, shownWidth(replacedText(standing.bowler)));
    rows.push_back(numbersOf(standing));
    for (std::size_t column = 0; column < kNumberColumns; ++column) {
      // Numbers are plain ASCII digits, so their size in bytes is their width in columns.
      widths[column] = std::max(widths[column], static_cast<int>(rows.back()[column].size()));
    }
  }
  std::string text = line(kBowlerHeading, nameWidth, headings, widths);
  for (std::size_t index = 0; index < standings.size(); ++index) {
    text += line(replacedText(standings[index].bowler), nameWidth, rows[index], widths);
  }
  return text;
}
