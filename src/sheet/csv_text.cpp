/*
 * Writes single CSV fields and reads whole CSV texts. csvField quotes a value only when it must,
 * and readCsv hands the text to a CsvReader, which moves forward through it record by record. The
 * first fault ends the reading; records completed before it stay in the result.
 */
#include "sheet/csv_text.h"

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';

bool needsQuotes(std::string_view text) {
  return text.find_first_of("\",\r\n") != std::string_view::npos;
}

// Reads the text a field at a time from `at_`, counting its lines.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  CsvReading read() {
    while (at_ < text_.size() && reading_.fault.empty()) readRecord();
    return reading_;
  }

 private:
  void readRecord() {
    // Kept apart from `line_`, which moves on when a quoted field spans several lines.
    recordLine_ = line_;
    CsvRecord record{line_, {}};
    for (;;) {
      std::string field;
      const bool fieldRead = peek() == kQuote ? readQuoted(field) : readPlain(field);
      if (!fieldRead) return;
      record.fields.push_back(std::move(field));
      if (at_ >= text_.size()) break;
      // A separator promises another field, so "a," at the end of the text still gives two fields,
      // the second empty.
      if (text_[at_] == kSeparator) {
        ++at_;
        continue;
      }
      skipLineEnd();
      break;
    }
    reading_.records.push_back(std::move(record));
  }

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  // A carriage return counts only with a line feed after it; alone it is ordinary field text.
  bool atLineEnd() const { return text_.substr(at_, 1) == "\n" || text_.substr(at_, 2) == "\r\n"; }

  void skipLineEnd() {
    // Called only where atLineEnd holds, so a carriage return here is followed by its line feed.
    at_ += text_[at_] == '\r' ? 2 : 1;
    ++line_;
  }

  bool readPlain(std::string& field) {
    while (at_ < text_.size() && text_[at_] != kSeparator && !atLineEnd()) {
      if (text_[at_] == kQuote) return fail("a double quote inside a field that is not quoted");
      field += text_[at_++];
    }
    return true;
  }

  bool readQuoted(std::string& field) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) return fail("a quoted field that never ends");
      const char byte = text_[at_++];
      if (byte == '\n') ++line_;
      if (byte != kQuote) {
        field += byte;
      } else if (peek() == kQuote) {
        // Two quotes in a row stand for one: "a""b" in quotes reads as a"b.
        field += kQuote;
        ++at_;
      } else {
        break;
      }
    }
    if (at_ < text_.size() && text_[at_] != kSeparator && !atLineEnd()) {
      return fail("text after a quoted field's closing quote");
    }
    return true;
  }

  // Returns false so that a field reader can pass it straight on; readRecord then drops the
  // unfinished record.
  bool fail(std::string fault) {
    reading_.faultLine = recordLine_;
    reading_.fault = std::move(fault);
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int recordLine_ = 1;  // where the record being read starts: a fault is named by it
  CsvReading reading_;
};

}  // namespace

std::string csvField(std::string_view text) {
  if (!needsQuotes(text)) return std::string(text);
  std::string quoted(1, kQuote);
  for (const char byte : text) {
    // Doubles each inner quote, which readQuoted turns back into one.
    if (byte == kQuote) quoted += kQuote;
    quoted += byte;
  }
  quoted += kQuote;
  return quoted;
}

CsvReading readCsv(std::string_view text) {
  return CsvReader(text).read();
}
