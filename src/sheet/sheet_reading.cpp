/*
 * Turns raw bytes into checked rows: feed() settles the byte-order mark, then passes the rest
 * through the UTF-8 check into the CSV stream, which calls back takeRecord() with each record. The
 * first record must be a known header and fixes the form; later ones go through readEntry() to the
 * visitor. All steps share one SheetReading, whose first fault ends the work. finish() must follow
 * the last piece, since some faults show only at the end.
 */
#include "sheet/sheet_reading.h"

#include "sheet/shown_text.h"
#include "sheet/utf8_check.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNotUtf8 = "not UTF-8: save it as CSV UTF-8";

bool isHeaderOf(std::span<const std::string_view> fields, SheetFormat format) {
  if (fields.size() != columnCount(format)) return false;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (fields[index] != kSheetColumnNames[index]) return false;
  }
  return true;
}

}  // namespace

// The callback captures this, so the reader must stay where it was built.
SheetReader::SheetReader(EntryVisitor visit)
    : visit_(std::move(visit)),
      csv_([this](int line,
                  std::span<const std::string_view> fields) { return takeRecord(line, fields); },
           true) {}

bool SheetReader::feed(std::string_view bytes) {
  if (!reading_.done()) return false;
  if (started_) return feedCsv(bytes);
  // The mark is looked for in the first three bytes, however they come.
  const std::size_t wanted = kByteOrderMark.size() - start_.size();
  start_ += bytes.substr(0, wanted);
  bytes.remove_prefix(std::min(wanted, bytes.size()));
  // With "\xEF" in one piece and "\xBB\xBFstarted" in the next, the first call waits here; the
  // second completes the mark and leaves "started" for the CSV.
  if (start_.size() < kByteOrderMark.size() && kByteOrderMark.substr(0, start_.size()) == start_) {
    return true;
  }
  started_ = true;
  reading_.form.byteOrderMark = start_ == kByteOrderMark;
  if (!reading_.form.byteOrderMark && !feedCsv(start_)) return false;
  return feedCsv(bytes);
}

bool SheetReader::feedCsv(std::string_view bytes) {
  // The rows before a byte that is not UTF-8 are read first, so that the
  // fault is named on its own line.
  const std::size_t fault = utf8_.firstFault(bytes);
  if (!csv_.feed(bytes.substr(0, fault))) {
    // takeRecord() may already have stored a row's fault, which the CSV's must not overwrite.
    if (reading_.done()) stop(csv_.faultLine(), csv_.fault());
    return false;
  }
  if (fault != std::string_view::npos) return stopNotUtf8();
  return true;
}

bool SheetReader::stopNotUtf8() {
  // Named by the column it is in, once the header has said the columns.
  const std::size_t field = csv_.field();
  if (reading_.hasHeader && field < columnCount(reading_.form.format)) {
    reading_.faultColumn = kSheetColumnNames[field];
  }
  return stop(csv_.line(), std::string(kNotUtf8));
}

SheetReading SheetReader::finish() {
  if (!reading_.done()) return reading_;
  // Here the start is empty or a broken-off mark, EF or EF BB, which is fed on as text for the
  // UTF-8 check to judge.
  if (!started_) {
    started_ = true;
    reading_.form.byteOrderMark = start_ == kByteOrderMark;
    if (!reading_.form.byteOrderMark && !feedCsv(start_)) return reading_;
  }
  // A character cut short is told before csv_.finish(), which can still hand a last record to
  // takeRecord() and so set a fault itself.
  if (!utf8_.atCharacterEnd()) {
    stopNotUtf8();
  } else if (!csv_.finish() && reading_.done()) {
    stop(csv_.faultLine(), csv_.fault());
  }
  return reading_;
}

bool SheetReader::stop(int line, std::string fault) {
  reading_.faultLine = line;
  reading_.fault = std::move(fault);
  return false;
}

bool SheetReader::takeRecord(int line, std::span<const std::string_view> fields) {
  if (!reading_.hasHeader) {
    if (!takeHeader(fields)) return stop(line, std::string(kNotTheHeader));
    reading_.hasHeader = true;
    return true;
  }
  const RowFault fault = readEntry(fields, reading_.form.format, entry_);
  if (!fault.empty()) {
    reading_.faultColumn = fault.column;
    return stop(line, fault.why);
  }
  entry_.line = line;
  // The same entry is refilled for the next row, so a visitor must copy what it keeps.
  visit_(entry_);
  return true;
}

// Names, order and count must all match, 16 columns or 22, so no header fits both formats.
bool SheetReader::takeHeader(std::span<const std::string_view> fields) {
  SheetForm& form = reading_.form;
  if (isHeaderOf(fields, SheetFormat::First)) {
    form.format = SheetFormat::First;
  } else if (isHeaderOf(fields, SheetFormat::League)) {
    form.format = SheetFormat::League;
  } else {
    return false;
  }
  form.separator = csv_.separator();
  // A header without its line end is a sheet of no rows yet: the program's own line end.
  form.lineEnd =
      csv_.firstLineEnd().empty() ? std::string(kLineEnd) : std::string(csv_.firstLineEnd());
  form.quotesText = csv_.firstFieldQuoted();
  return true;
}

std::string faultMessage(const std::string& path, const SheetReading& reading) {
  if (reading.faultLine == 0) {
    return "tenvale: the score sheet " + quotedFileName(path) +
           " cannot be read: " + reading.fault + "\n";
  }
  return "tenvale: " + quotedFileName(path) + ", " + placedFault(reading) + "\n";
}

std::string placedFault(const SheetReading& reading) {
  std::string placed = "line " + std::to_string(reading.faultLine);
  if (!reading.faultColumn.empty()) placed += ", column " + reading.faultColumn;
  return placed + ": " + reading.fault;
}
