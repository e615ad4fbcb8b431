#include "sheet/score_sheet.h"

#include "platform/text/listed_names.h"
#include "sheet/csv_text.h"
#include "sheet/sheet_rows.h"
#include "sheet/shown_text.h"

namespace {

// Whether `start`, the file's first bytes, holds the header as its whole first
// line; a header without its line end counts when nothing follows it.
bool startsWithHeader(std::string_view start, std::int64_t size) {
  if (start.substr(0, kSheetHeader.size()) != kSheetHeader) return false;
  const std::string_view rest = start.substr(kSheetHeader.size());
  if (rest.empty()) return size == static_cast<std::int64_t>(kSheetHeader.size());
  return rest.substr(0, 1) == "\n" || rest.substr(0, 2) == "\r\n";
}

std::string refusal(const std::string& path, const std::string& reason) {
  return "tenvale: the score sheet " + quotedFileName(path) + " is refused: " + reason + "\n";
}

// Looks at the file under its lock, so that no other lane is halfway through
// its first rows.
std::string checkHeader(SharedFile& file) {
  const FileOutcome locked = file.lock();
  if (!locked.done) return locked.reason;
  const std::int64_t size = file.size();
  const FileBytes start = file.readAt(0, kSheetHeader.size() + kLineEnd.size());
  file.unlock();
  if (size < 0) return "its length cannot be read";
  if (!start.done) return start.reason;
  if (size > 0 && !startsWithHeader(start.bytes, size)) {
    return "its first line is not the score sheet's header";
  }
  return "";
}

}  // namespace

SheetOpening ScoreSheet::open(const std::string& path) {
  SharedFileOpening opening = SharedFile::open(path);
  if (!opening.file) return {std::nullopt, refusal(path, opening.reason)};
  const std::string fault = checkHeader(*opening.file);
  if (!fault.empty()) return {std::nullopt, refusal(path, fault)};
  return {ScoreSheet(std::move(*opening.file), path), ""};
}

void ScoreSheet::append(const FinishedGame& game) {
  unwritten_.push_back({game.game, sheetRows(game)});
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
  if (size == 0) return std::string(kSheetHeader) + std::string(kLineEnd);
  const FileBytes last = file_.readAt(size - 1, 1);
  if (!last.done) {
    reason = last.reason;
    return "";
  }
  // A last line without its end would run into the first row.
  return last.bytes == "\n" ? "" : std::string(kLineEnd);
}

std::string ScoreSheet::unwrittenReport() const {
  if (unwritten_.empty()) return "";
  std::vector<std::string> numbers;
  for (const UnwrittenGame& game : unwritten_) numbers.push_back(std::to_string(game.number));
  const std::string games = (numbers.size() == 1 ? "game " : "games ") + listedNames(numbers);
  return "tenvale: " + games + " could not be written to the score sheet " + quotedFileName(path_) +
         ": " + lastReason_ + "\n";
}
