#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sheet/csv_text.h"
#include "sheet/sheet_entry.h"
#include "sheet/sheet_form.h"
#include "sheet/utf8_check.h"

// Each row of a sheet, handed on as it is read. The reading may still find
// a fault in a later row: whatever was gathered from the entries must be
// thrown away unless the reading ends without one.
using EntryVisitor = std::function<void(const SheetEntry&)>;

// The fault of a first line that is not a header the program knows.
inline constexpr std::string_view kNotTheHeader = "not the score sheet's header";

// How a reading ended.
struct SheetReading {
  SheetForm form;          // as the header showed it; the program's own for an empty sheet
  bool hasHeader = false;  // false for an empty file (or one of only a byte-order mark)
  // Line 0: the file could not be read, for the system's reason in `fault`.
  int faultLine = 0;
  std::string fault;        // empty when every row was read and checked, else the line's fault
  std::string faultColumn;  // the column the fault is in, when it is in one
  bool done() const { return fault.empty(); }
};

// Reads a sheet a piece at a time, in one pass: a leading byte-order mark,
// the header (its separator, quotes and line end), then every row checked
// and re-scored. Memory holds one row.
class SheetReader {
 public:
  explicit SheetReader(EntryVisitor visit);

  // False once a fault has stopped the reading.
  bool feed(std::string_view bytes);
  // The end of the sheet.
  SheetReading finish();

 private:
  bool takeRecord(int line, std::span<const std::string_view> fields);
  bool takeHeader(std::span<const std::string_view> fields);
  bool stop(int line, std::string fault);
  bool stopNotUtf8();
  bool feedCsv(std::string_view bytes);

  EntryVisitor visit_;
  CsvStream csv_;
  Utf8Check utf8_;
  std::string start_;  // the first bytes, until it is known whether they are a byte-order mark
  bool started_ = false;
  SheetReading reading_;
  SheetEntry entry_;
};

// Where the fault is and what: "line 4, column score: 237 where the balls
// give 137", or "line 3, column bowler: not UTF-8: save it as CSV UTF-8".
std::string placedFault(const SheetReading& reading);

// One line for standard error naming the file, the line and the fault.
std::string faultMessage(const std::string& path, const SheetReading& reading);
