#pragma once

#include <string>

#include "sheet/sheet_reading.h"

// The entries of the score sheet at `path`, read in one pass without opening
// it for appending (nothing is made when it is missing). When the file
// cannot be read, the reading's fault is the system's reason, at line 0.
SheetReading readSheetFile(const std::string& path, const EntryVisitor& visit);
