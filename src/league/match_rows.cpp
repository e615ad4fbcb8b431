#include "league/match_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/shared_file.h"
#include "sheet/csv_text.h"
#include "sheet/shown_text.h"

namespace {

std::optional<std::size_t> columnOf(const std::vector<std::string>& header, std::string_view name) {
  const auto found = std::find(header.begin(), header.end(), name);
  if (found == header.end()) return std::nullopt;
  return static_cast<std::size_t>(found - header.begin());
}

std::int32_t numberOf(std::string_view text) {
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

MatchRowsReading readMatchRows(const std::string& text, const std::string& path) {
  MatchRowsReading reading;
  const CsvReading csv = readCsv(text);
  if (!csv.fault.empty()) {
    reading.refusal = "tenvale: " + quotedFileName(path) + ", line " +
                      std::to_string(csv.faultLine) + ": " + csv.fault + "\n";
    return reading;
  }
  reading.done = true;
  if (csv.records.empty()) return reading;
  const std::vector<std::string>& header = csv.records.front().fields;
  const auto started = columnOf(header, "started");
  const auto game = columnOf(header, "game");
  const auto score = columnOf(header, "score");
  const auto handicap = columnOf(header, "handicap");
  const auto team = columnOf(header, "team");
  const auto match = columnOf(header, "match");
  if (!started || !game || !score || !handicap || !team || !match) return reading;
  const std::size_t needed = std::max({*started, *game, *score, *handicap, *team, *match}) + 1;
  for (std::size_t i = 1; i < csv.records.size(); ++i) {
    const std::vector<std::string>& fields = csv.records[i].fields;
    if (fields.size() < needed || fields[*team].empty() || fields[*match].empty()) continue;
    // The date the night was bowled on, as its start's local time gives it.
    reading.rows.push_back({fields[*started].substr(0, 10), fields[*match], numberOf(fields[*game]),
                            fields[*team], numberOf(fields[*score]), numberOf(fields[*handicap])});
  }
  return reading;
}

MatchRowsReading readMatchRowsFile(const std::string& path) {
  const FileBytes file = readWholeFile(path);
  if (!file.done) {
    MatchRowsReading reading;
    reading.refusal = "tenvale: the score sheet " + quotedFileName(path) +
                      " cannot be read: " + file.reason + "\n";
    return reading;
  }
  return readMatchRows(file.bytes, path);
}
