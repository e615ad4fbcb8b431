#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: a separator between fields, a
// field holding the separator, a double quote or a line break in double
// quotes with its quotes doubled. The separator is a comma, or the semicolon
// that spreadsheets save in many European locales.

inline constexpr std::string_view kLineEnd = "\r\n";

// The field as it goes into a row: quoted when it must be, or always.
std::string csvField(std::string_view text, char separator = ',', bool quoted = false);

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

// The same reading a piece at a time, as the bytes come: each whole record is
// handed on at once and forgotten, so that memory holds one record.
class CsvStream {
 public:
  // A record's first line and fields, good until the call returns; false
  // stops the reading.
  using RecordTaker = std::function<bool(int line, std::span<const std::string_view> fields)>;

  // With `detectSeparator`, the first record's first comma or semicolon
  // outside quotes is the separator of the whole text; else the comma.
  CsvStream(RecordTaker take, bool detectSeparator);

  // False once the reading has stopped: a fault, or the taker said so.
  bool feed(std::string_view bytes);
  // The end of the text: the last record, which needs no line end.
  bool finish();

  int faultLine() const { return faultLine_; }
  // The line the reading has reached.
  int line() const { return line_; }
  // The field the reading has reached in its record, counted from 0.
  std::size_t field() const { return fieldCount_ == 0 ? 0 : fieldCount_ - 1; }
  const std::string& fault() const { return fault_; }
  // The form of the first record, as seen once it has ended.
  char separator() const { return separator_; }
  std::string_view firstLineEnd() const { return firstLineEnd_; }
  bool firstFieldQuoted() const { return firstFieldQuoted_; }

 private:
  enum class State {
    RecordStart,
    FieldStart,
    Plain,
    PlainReturn,
    Quoted,
    QuoteInQuoted,
    QuotedReturn
  };

  // A record that lies whole in `bytes` from `at`, as views into them: the
  // usual case, read without a copy. The end of the record, or null when it
  // is for the byte-at-a-time reading.
  const char* takeWholeRecord(const char* at, const char* end);
  // The first byte from `at` that ends a field's plain run, or `end`.
  const char* plainRunEnd(const char* at, const char* end) const;
  void openField();
  void endField(char separator);
  void endRecord(std::string_view lineEnd);
  bool fail(std::string fault);
  bool isSeparator(char byte) const;
  void markSpecial();

  RecordTaker take_;
  bool detecting_;
  char separator_ = ',';
  bool special_[256] = {};  // the bytes that end a plain run
  State state_ = State::RecordStart;
  std::vector<std::string> fields_;  // kept between records for their capacity
  std::vector<std::string_view> views_;
  std::size_t fieldCount_ = 0;  // of the record being read
  int line_ = 1;
  int recordLine_ = 1;
  int records_ = 0;
  bool stopped_ = false;
  int faultLine_ = 0;
  std::string fault_;
  std::string_view firstLineEnd_;
  bool firstFieldQuoted_ = false;
};
