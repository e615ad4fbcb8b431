/*
 * Checks the two layers a text passes through on its way into a sheet and back: CSV quoting, and
 * the mark that keeps a spreadsheet from taking a name as a formula. Both are tested in each
 * direction, since what is written must read back unchanged. Faulty CSV must come back with a
 * message and a line number.
 */
#include "sheet/csv_text.h"

#include <gtest/gtest.h>

#include "sheet/formula_guard.h"

namespace {

TEST(CsvText, AFieldIsQuotedOnlyWhenItHoldsASeparatorAQuoteOrALineBreak) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ann", "Ann"},
      {"O'Neil", "O'Neil"},
      {"Smith,J", "\"Smith,J\""},
      {"say\"hi\"", "\"say\"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"Zoë😀", "Zoë😀"},
      {"", ""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

TEST(CsvText, WhatIsWrittenIsReadBackToTheSameFieldsOnTheSameLines) {
  const std::vector<std::string> fields = {"a,b", "say \"x\"", "plain", "two\nlines", ""};
  std::string text;
  for (int row = 0; row < 3; ++row) {
    for (std::size_t index = 0; index < fields.size(); ++index) {
      text += (index ? "," : "") + csvField(fields[index]);
    }
    text += row == 1 ? "\n" : "\r\n";  // either line end reads alike
  }
  const CsvReading reading = readCsv(text);
  ASSERT_EQ(reading.fault, "");
  ASSERT_EQ(reading.records.size(), 3u);
  for (const CsvRecord& record : reading.records) EXPECT_EQ(record.fields, fields);
  EXPECT_EQ(reading.records[0].line, 1);
  EXPECT_EQ(reading.records[1].line, 3);
  EXPECT_EQ(reading.records[2].line, 5);
}

TEST(CsvText, TextThatIsNotCsvIsAFaultOnItsLine) {
  struct FaultCase {
    std::string text;
    int line;
  };
  const FaultCase cases[] = {
      {"a,b\r\nc,\"never ends\r\n", 2},
      {"a,b\nc,d\"e\n", 2},
      {"a\n\"quoted\"after,b\n", 2},
      {"a\n\"two\nlines\"x\n", 2},
  };
  for (const FaultCase& c : cases) {
    const CsvReading reading = readCsv(c.text);
    EXPECT_NE(reading.fault, "") << c.text;
    EXPECT_EQ(reading.faultLine, c.line) << c.text;
  }
  // A last record needs no line end. Empty text has no record, while a lone line end is one record
  // with one empty field.
  EXPECT_EQ(readCsv("a,b").records.size(), 1u);
  EXPECT_EQ(readCsv("").records.size(), 0u);
  EXPECT_EQ(readCsv("\n").records[0].fields, std::vector<std::string>{""});
}

// An apostrophe is added when the first character after any leading apostrophes could start a
// formula. That is why "'=x" gets a second one: left as it is, it would read back as "=x". "'Tis"
// needs none and loses none.
TEST(FormulaGuard, ANameASpreadsheetWouldTakeAsAFormulaIsWrittenAsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
      {"+Ann", "'+Ann"},
      {"-Bob", "'-Bob"},
      {"@Cat", "'@Cat"},
      {"\tTab", "'\tTab"},
      {"\rCr", "'\rCr"},
      {"'=x", "''=x"},
      {"''+y", "'''+y"},
      {"Ann", "Ann"},
      {"A=B", "A=B"},
      {"'Tis", "'Tis"},
      {"'''", "'''"},
      {"Zoë-1", "Zoë-1"},
  };
  for (const auto& [typed, written] : cases) {
    EXPECT_EQ(guardedText(typed), written) << typed;
    EXPECT_EQ(unguardedText(written), typed) << typed;
  }
}

}  // namespace
