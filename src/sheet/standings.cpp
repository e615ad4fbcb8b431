#include "sheet/standings.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/text/text_alignment.h"
#include "sheet/sheet_entry.h"
#include "sheet/sheet_rows.h"
#include "sheet/shown_text.h"

namespace {

// Names are measured as the sheet holds them: UTF-8 whatever the locale.
constexpr bool kSheetText = true;

// A night is the games of one registration on one lane: the same started
// time on every row.
using NightKey = std::tuple<std::string, std::int32_t, std::string>;

struct Heading {
  const char* text;
  std::int32_t (*value)(const Standing&);
};

const Heading kNumberHeadings[] = {
    {"Games", [](const Standing& s) { return s.games; }},
    {"Pins", [](const Standing& s) { return s.pins; }},
    {"Average", [](const Standing& s) { return s.average(); }},
    {"High game", [](const Standing& s) { return s.highGame; }},
    {"High series", [](const Standing& s) { return s.highSeries; }},
};
constexpr const char* kBowlerHeading = "Bowler";
constexpr int kColumnGap = 2;

bool ranksBefore(const Standing& left, const Standing& right) {
  if (left.average() != right.average()) return left.average() > right.average();
  return left.bowler < right.bowler;
}

std::vector<Standing> rank(const std::vector<SheetEntry>& entries) {
  std::map<std::string, Standing> byBowler;
  std::map<NightKey, std::int32_t> series;
  for (const SheetEntry& entry : entries) {
    Standing& standing = byBowler[entry.bowler];
    standing.bowler = entry.bowler;
    ++standing.games;
    standing.pins += entry.score;
    standing.highGame = std::max(standing.highGame, entry.score);
    std::int32_t& night = series[{entry.started, entry.lane, entry.bowler}];
    night += entry.score;
    standing.highSeries = std::max(standing.highSeries, night);
  }
  std::vector<Standing> standings;
  for (auto& [bowler, standing] : byBowler) standings.push_back(standing);
  std::stable_sort(standings.begin(), standings.end(), ranksBefore);
  return standings;
}

std::string line(const std::string& bowler, int nameWidth,
                 const std::vector<std::string>& numbers) {
  std::string text = leftAligned(bowler, nameWidth, kSheetText);
  for (std::size_t column = 0; column < numbers.size(); ++column) {
    text += std::string(kColumnGap, ' ') +
            rightAligned(numbers[column], shownWidth(kNumberHeadings[column].text), kSheetText);
  }
  return text + "\n";
}

}  // namespace

StandingsReading readStandings(std::string_view sheet) {
  const CsvReading csv = readCsv(sheet);
  StandingsReading reading;
  if (!csv.fault.empty()) {
    reading.faultLine = csv.faultLine;
    reading.fault = csv.fault;
    return reading;
  }
  std::vector<SheetEntry> entries;
  for (const CsvRecord& record : csv.records) {
    std::string fault;
    if (record.line == 1) {
      std::string header;
      for (const std::string& field : record.fields) header += (header.empty() ? "" : ",") + field;
      if (header != kSheetHeader) fault = "not the score sheet's header";
    } else {
      entries.push_back(readEntry(record, fault));
    }
    if (!fault.empty()) {
      reading.faultLine = record.line;
      reading.fault = fault;
      return reading;
    }
  }
  reading.standings = rank(entries);
  return reading;
}

std::string standingsText(const std::vector<Standing>& standings) {
  int nameWidth = shownWidth(kBowlerHeading);
  for (const Standing& standing : standings) {
    nameWidth = std::max(nameWidth, shownWidth(replacedText(standing.bowler)));
  }
  std::vector<std::string> headings;
  for (const Heading& heading : kNumberHeadings) headings.emplace_back(heading.text);
  std::string text = line(kBowlerHeading, nameWidth, headings);
  for (const Standing& standing : standings) {
    std::vector<std::string> numbers;
    for (const Heading& heading : kNumberHeadings) {
      numbers.push_back(std::to_string(heading.value(standing)));
    }
    text += line(replacedText(standing.bowler), nameWidth, numbers);
  }
  return text;
}
