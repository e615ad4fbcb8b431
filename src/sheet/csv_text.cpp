#include "sheet/csv_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kQuote = '"';
constexpr char kSemicolon = ';';

bool needsQuotes(std::string_view text, char separator) {
  return text.find_first_of("\"\r\n") != std::string_view::npos ||
         text.find(separator) != std::string_view::npos;
}

}  // namespace

std::string csvField(std::string_view text, char separator, bool quoted) {
  if (!quoted && !needsQuotes(text, separator)) return std::string(text);
  std::string field(1, kQuote);
  for (const char byte : text) {
    if (byte == kQuote) field += kQuote;
    field += byte;
  }
  field += kQuote;
  return field;
}

CsvReading readCsv(std::string_view text) {
  CsvReading reading;
  CsvStream stream(
      [&reading](int line, std::span<const std::string> fields) {
        reading.records.push_back({line, {fields.begin(), fields.end()}});
        return true;
      },
      false);
  if (!stream.feed(text) || !stream.finish()) {
    reading.faultLine = stream.faultLine();
    reading.fault = stream.fault();
  }
  return reading;
}

CsvStream::CsvStream(RecordTaker take, bool detectSeparator)
    : take_(std::move(take)), detecting_(detectSeparator) {
  markSpecial();
}

void CsvStream::markSpecial() {
  std::fill(std::begin(special_), std::end(special_), false);
  for (const char byte : {kQuote, '\n', '\r', separator_})
    special_[static_cast<unsigned char>(byte)] = true;
  if (detecting_) special_[static_cast<unsigned char>(kSemicolon)] = true;
}

bool CsvStream::isSeparator(char byte) const {
  return byte == separator_ || (detecting_ && byte == kSemicolon);
}

void CsvStream::openField() {
  if (fieldCount_ == fields_.size()) {
    fields_.emplace_back();
  } else {
    fields_[fieldCount_].clear();
  }
  ++fieldCount_;
}

void CsvStream::endField(char separator) {
  if (detecting_) {
    separator_ = separator;
    detecting_ = false;
    markSpecial();
  }
  openField();
  state_ = State::FieldStart;
}

void CsvStream::endRecord(std::string_view lineEnd) {
  if (records_++ == 0) {
    firstLineEnd_ = lineEnd;
    if (detecting_) {
      detecting_ = false;
      markSpecial();
    }
  }
  if (!take_(recordLine_, std::span<const std::string>(fields_.data(), fieldCount_)))
    stopped_ = true;
  fieldCount_ = 0;
  state_ = State::RecordStart;
  if (!lineEnd.empty()) ++line_;
  recordLine_ = line_;
}

bool CsvStream::fail(std::string fault) {
  faultLine_ = recordLine_;
  fault_ = std::move(fault);
  stopped_ = true;
  return false;
}

bool CsvStream::feed(std::string_view bytes) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && !stopped_) {
    switch (state_) {
      case State::RecordStart:
        openField();
        state_ = State::FieldStart;
        break;
      case State::FieldStart:
        if (*at == kQuote) {
          ++at;
          if (records_ == 0 && fieldCount_ == 1) firstFieldQuoted_ = true;
          state_ = State::Quoted;
        } else {
          state_ = State::Plain;
        }
        break;
      case State::Plain: {
        const char* run = at;
        while (run < end && !special_[static_cast<unsigned char>(*run)]) ++run;
        fields_[fieldCount_ - 1].append(at, run);
        at = run;
        if (at == end) break;
        const char byte = *at++;
        if (byte == kQuote) return fail("a double quote inside a field that is not quoted");
        if (byte == '\n') {
          endRecord("\n");
        } else if (byte == '\r') {
          state_ = State::PlainReturn;
        } else {
          endField(byte);
        }
        break;
      }
      case State::PlainReturn:
        if (*at == '\n') {
          ++at;
          endRecord(kLineEnd);
        } else {
          // A carriage return alone is the field's own.
          fields_[fieldCount_ - 1] += '\r';
          state_ = State::Plain;
        }
        break;
      case State::Quoted: {
        const void* found = std::memchr(at, kQuote, static_cast<std::size_t>(end - at));
        const char* quote = found != nullptr ? static_cast<const char*>(found) : end;
        line_ += static_cast<int>(std::count(at, quote, '\n'));
        fields_[fieldCount_ - 1].append(at, quote);
        at = quote;
        if (at < end) {
          ++at;
          state_ = State::QuoteInQuoted;
        }
        break;
      }
      case State::QuoteInQuoted: {
        const char byte = *at++;
        if (byte == kQuote) {
          fields_[fieldCount_ - 1] += kQuote;
          state_ = State::Quoted;
        } else if (isSeparator(byte)) {
          endField(byte);
        } else if (byte == '\n') {
          endRecord("\n");
        } else if (byte == '\r') {
          state_ = State::QuotedReturn;
        } else {
          return fail("text after a quoted field's closing quote");
        }
        break;
      }
      case State::QuotedReturn:
        if (*at != '\n') return fail("text after a quoted field's closing quote");
        ++at;
        endRecord(kLineEnd);
        break;
    }
  }
  return !stopped_;
}

bool CsvStream::finish() {
  if (stopped_) return false;
  switch (state_) {
    case State::RecordStart:
      return true;
    case State::Quoted:
      return fail("a quoted field that never ends");
    case State::QuotedReturn:
      return fail("text after a quoted field's closing quote");
    case State::PlainReturn:
      fields_[fieldCount_ - 1] += '\r';
      break;
    default:
      break;
  }
  endRecord("");
  return !stopped_;
}
