#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: a comma between fields, a
// field holding a comma, a double quote or a line break in double quotes with
// its quotes doubled.

inline constexpr std::string_view kLineEnd = "\r\n";

// The field as it goes into a row.
std::string csvField(std::string_view text);

// One record of a CSV text and the line it starts on, counted from 1.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

struct CsvReading {
  std::vector<CsvRecord> records;
  // When the text is not CSV: the line where it stops being so, and why.
  int faultLine = 0;
  std::string fault;
};

// Reads the records of `text`; line ends may be CRLF or LF alike, and the last
// record needs none.
CsvReading readCsv(std::string_view text);
