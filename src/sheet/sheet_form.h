#pragma once

#include <string>

#include "sheet/sheet_columns.h"

// How a sheet's bytes are laid out, as its header shows: what the program
// writes to a new sheet, or what a spreadsheet left when it saved one. Rows
// are appended in the sheet's own form.
struct SheetForm {
  SheetFormat format = SheetFormat::League;
  bool byteOrderMark = false;    // kept: appending never touches the start
  char separator = ',';          // or ';'
  std::string lineEnd = "\r\n";  // or "\n"
  // Every field of text in double quotes, as LibreOffice saves with "Quote
  // all text cells"; numbers stay bare.
  bool quotesText = false;
  friend bool operator==(const SheetForm&, const SheetForm&) = default;
};

// The header line of the form, with its line end.
std::string headerLine(const SheetForm& form);
