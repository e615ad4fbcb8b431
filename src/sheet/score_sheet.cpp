#include "sheet/score_sheet.h"

#include "platform/text/listed_names.h"
#include "sheet/csv_text.h"
#include "sheet/night_identity.h"
#include "sheet/sheet_rows.h"
#include "sheet/shown_text.h"

namespace {

constexpr std::size_t kChunk = 65536;
constexpr std::int64_t kByteOrderMarkSize = 3;

std::string refusal(const std::string& path, const std::string& reason) {
  return "tenvale: the score sheet " + quotedFileName(path) + " is refused: " + reason + "\n";
}

// The open file read whole through `reader`; the reason when it could not be.
std::string readThrough(const SharedFile& file, SheetReader& reader) {
  for (std::int64_t offset = 0;;) {
    const FileBytes chunk = file.readAt(offset, kChunk);
    if (!chunk.done) return chunk.reason;
    if (chunk.bytes.empty() || !reader.feed(chunk.bytes)) return "";
    offset += static_cast<std::int64_t>(chunk.bytes.size());
  }
}

// The sheet read under its lock, so that no other lane is halfway through
// its rows.
SheetReading readLocked(SharedFile& file, const EntryVisitor& visit) {
  SheetReader reader(visit);
  const FileOutcome locked = file.lock();
  if (!locked.done) return {SheetForm{}, false, 0, locked.reason, ""};
  const std::string reason = readThrough(file, reader);
  file.unlock();
  if (!reason.empty()) return {SheetForm{}, false, 0, reason, ""};
  return reader.finish();
}

}  // namespace

SheetOpening ScoreSheet::open(const std::string& path) {
  SharedFileOpening opening = SharedFile::open(path);
  if (!opening.file) return {std::nullopt, refusal(path, opening.reason)};
  const SheetReading reading = readLocked(*opening.file, [](const SheetEntry&) {});
  if (!reading.done()) {
    if (reading.faultLine == 1 && reading.fault == kNotTheHeader) {
      return {std::nullopt, refusal(path, "its first line is not the score sheet's header")};
    }
    return {std::nullopt,
            refusal(path, reading.faultLine == 0 ? reading.fault : placedFault(reading))};
  }
  return {ScoreSheet(std::move(*opening.file), path, reading.form, !reading.hasHeader), ""};
}

SheetReading ScoreSheet::readEntries(const EntryVisitor& visit) const {
  // Reading takes the lock as appending does; the file itself is not changed.
  return readLocked(file_, visit);
}

void ScoreSheet::append(const FinishedGame& game) {
  if (game.night.empty()) {
    FinishedGame named = game;
    std::string& night = madeNights_[{game.started, game.lane}];
    if (night.empty()) night = newNightIdentity();
    named.night = night;
    unwritten_.push_back({game.game, sheetRows(named, form_)});
  } else {
    unwritten_.push_back({game.game, sheetRows(game, form_)});
  }
  const FileOutcome written = writeUnwritten();
  if (written.done) {
    unwritten_.clear();
  } else {
    lastReason_ = written.reason;
  }
}

FileOutcome ScoreSheet::writeUnwritten() {
  FileOutcome locked = file_.lock();
  if (!locked.done) return locked;
  const std::int64_t size = file_.size();
  std::string reason;
  std::string bytes = leadFor(size, reason);
  FileOutcome written{false, reason};
  if (reason.empty()) {
    for (const UnwrittenGame& game : unwritten_) bytes += game.rows;
    written = file_.append(bytes);
    // Whatever part of the rows got in is taken back: the file is as it was.
    if (!written.done) file_.cutTo(size);
  }
  file_.unlock();
  return written;
}

std::string ScoreSheet::leadFor(std::int64_t size, std::string& reason) const {
  if (size < 0) {
    reason = "its length cannot be read";
    return "";
  }
  // Another lane may have brought the header since the opening.
  if (size == 0 || (headerMissing_ && form_.byteOrderMark && size == kByteOrderMarkSize)) {
    return headerLine(form_);
  }
  const FileBytes last = file_.readAt(size - 1, 1);
  if (!last.done) {
    reason = last.reason;
    return "";
  }
  // A last line without its end would run into the first row.
  return last.bytes == "\n" ? "" : form_.lineEnd;
}

std::string ScoreSheet::unwrittenReport() const {
  if (unwritten_.empty()) return "";
  std::vector<std::string> numbers;
  for (const UnwrittenGame& game : unwritten_) numbers.push_back(std::to_string(game.number));
  const std::string games = (numbers.size() == 1 ? "game " : "games ") + listedNames(numbers);
  std::string report = "tenvale: " + games + " could not be written to the score sheet " +
                       quotedFileName(path_) + ": " + lastReason_ + "\n";
  // The rows as CSV under their header, for the user to paste into the sheet.
  // They go to a terminal: a control in a typed name is shown as \xHH.
  std::string rows = headerLine(form_);
  for (const UnwrittenGame& game : unwritten_) rows += game.rows;
  for (std::size_t start = 0; start < rows.size();) {
    std::size_t end = rows.find('\n', start);
    if (end == std::string::npos) end = rows.size();
    std::string_view line(rows.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    report += escapedText(line) + form_.lineEnd;
    start = end + 1;
  }
  return report;
}
