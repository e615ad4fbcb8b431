#pragma once

#include <cstdint>
#include <string>

#include "sheet/csv_text.h"

// What the standings take from one row of a score sheet.
struct SheetEntry {
  std::string started;  // names the night, with the lane
  std::int32_t lane = 0;
  std::int32_t game = 0;
  std::string bowler;  // as typed
  std::int32_t score = 0;
};

// The entry of a row after the header; the fault, empty when there is none,
// says why the row is not one the sheet can hold.
SheetEntry readEntry(const CsvRecord& record, std::string& fault);
