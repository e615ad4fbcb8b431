/*
 * Writes single CSV fields and reads CSV text with a state machine that can pause at any byte and
 * go on with the next piece. From the second record on, feed first tries takeWholeRecord, which
 * yields views into the piece itself; a record that is cut off or needs unescaping goes through
 * the states instead, which gather its bytes in fields_ until endRecord hands them on. Both ways
 * must give the same fields and keep line_, recordLine_ and records_ in step. finish must follow
 * the last feed, or a last record without a line end is lost.
 */
#include "sheet/csv_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kQuote = '"';
constexpr char kSemicolon = ';';

bool needsQuotes(std::string_view text, char separator) {
  return text.find_first_of("\"\r\n") != std::string_view::npos ||
         text.find(separator) != std::string_view::npos;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Whether any of the word's eight bytes is `byte`.
constexpr bool holds(std::uint64_t word, char byte) {
  const std::uint64_t matched = word ^ (kOnes * static_cast<unsigned char>(byte));
  // A byte equal to `byte` is zero by now, and taking 1 from it sets its high bit. A borrow may
  // mark the byte above it too, which cannot spoil a yes or no.
  return ((matched - kOnes) & ~matched & kHighs) != 0;
}

// The high bit of each of the word's bytes that is `byte`, and of no other:
// no borrow runs from byte to byte.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, char byte) {
  constexpr std::uint64_t kLows = ~kHighs;
  const std::uint64_t matched = word ^ (kOnes * static_cast<unsigned char>(byte));
  // A matching byte is 0x00 here: 0x00 + 0x7F leaves the high bit clear, and the inversion gives
  // 0x80. A byte of 0x01 sums to 0x80 and comes out as 0x00.
  return ~(((matched & kLows) + kLows) | matched | kLows);
}

}  // namespace

std::string csvField(std::string_view text, char separator, bool quoted) {
  if (!quoted && !needsQuotes(text, separator)) return std::string(text);
  std::string field(1, kQuote);
  for (const char byte : text) {
    // Doubling keeps an inner quote from ending the field: a"b is written as "a""b".
    if (byte == kQuote) field += kQuote;
    field += byte;
  }
  field += kQuote;
  return field;
}

CsvReading readCsv(std::string_view text) {
  CsvReading reading;
  CsvStream stream(
      [&reading](int line, std::span<const std::string_view> fields) {
        // The strings are copied here because the views expire when this call returns.
        reading.records.push_back({line, {fields.begin(), fields.end()}});
        return true;
      },
      false);
  // Records taken before a fault stay in the result beside it, so a caller has to look at the
  // fault first.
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
  // Cleared first, since a comma marked during detection is plain text once the semicolon has won.
  std::fill(std::begin(special_), std::end(special_), false);
  for (const char byte : {kQuote, '\n', '\r', separator_})
    special_[static_cast<unsigned char>(byte)] = true;
  if (detecting_) special_[static_cast<unsigned char>(kSemicolon)] = true;
}

bool CsvStream::isSeparator(char byte) const {
  return byte == separator_ || (detecting_ && byte == kSemicolon);
}

void CsvStream::openField() {
  // fields_ never shrinks; fieldCount_ tells how many of its strings belong to the current record,
  // and the rest are leftovers of longer ones.
  if (fieldCount_ == fields_.size()) {
    fields_.emplace_back();
  } else {
    fields_[fieldCount_].clear();
  }
  ++fieldCount_;
}

void CsvStream::endField(char separator) {
  // The first separator met settles the question for the whole text: a;b,c becomes the two fields
  // "a" and "b,c".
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
    // A first record of a single field has shown no separator, so the comma stands from here on
    // and a later semicolon is plain text.
    if (detecting_) {
      detecting_ = false;
      markSpecial();
    }
  }
  // The views are made only now: growing fields_ while the record was read could have moved the
  // strings under them.
  views_.assign(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(fieldCount_));
  if (!take_(recordLine_, views_)) stopped_ = true;
  fieldCount_ = 0;
  state_ = State::RecordStart;
  // A last record without a line end leaves the count on its own line.
  if (!lineEnd.empty()) ++line_;
  recordLine_ = line_;
}

bool CsvStream::fail(std::string fault) {
  // The fault is placed at the record's first line, even when a quoted field has carried line_
  // further down.
  faultLine_ = recordLine_;
  fault_ = std::move(fault);
  stopped_ = true;
  return false;
}

const char* CsvStream::plainRunEnd(const char* at, const char* const end) const {
  // Eight bytes at a time past those that cannot end the run.
  while (end - at >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    // A hit only says that one of these eight bytes ends the run; the loop below finds which, and
    // also reads the last seven or fewer.
    if (holds(word, separator_) || holds(word, '"') || holds(word, '\n') || holds(word, '\r') ||
        (detecting_ && holds(word, kSemicolon))) {
      break;
    }
    at += 8;
  }
  while (at < end && !special_[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

const char* CsvStream::takeWholeRecord(const char* at, const char* const end) {
  views_.clear();
  const auto* lineFeed =
      static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
  if (lineFeed == nullptr) return nullptr;
  // With a quote on the line, this line feed may lie inside a quoted field, so it cannot be taken
  // for the record's end.
  if (std::memchr(at, kQuote, static_cast<std::size_t>(lineFeed - at)) == nullptr) {
    // No quotes: the line's fields are what lies between its separators.
    const char* const contentEnd = lineFeed > at && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
    const char* fieldStart = at;
    const char* byte = at;
    if constexpr (std::endian::native == std::endian::little) {
      // Eight bytes at a time, each separator in them found by its bit.
      for (; contentEnd - byte >= 8; byte += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, byte, sizeof word);
        // Each turn clears the lowest set bit, so the separators come in the order of the text.
        for (std::uint64_t found = bytesEqualTo(word, separator_); found != 0; found &= found - 1) {
          // The first byte in memory is the word's lowest here. A separator in the third byte sets
          // bit 23, and 23 / 8 gives offset 2.
          const char* const separator = byte + std::countr_zero(found) / 8;
          views_.emplace_back(fieldStart, static_cast<std::size_t>(separator - fieldStart));
          fieldStart = separator + 1;
        }
      }
    }
    for (; byte < contentEnd; ++byte) {
      if (*byte == separator_) {
        views_.emplace_back(fieldStart, static_cast<std::size_t>(byte - fieldStart));
        fieldStart = byte + 1;
      }
    }
    // The last field has no separator after it; an empty line thus yields one empty field, as it
    // does through the states.
    views_.emplace_back(fieldStart, static_cast<std::size_t>(contentEnd - fieldStart));
    return lineFeed + 1;
  }
  for (;;) {
    const char* fieldEnd = at;
    if (at < end && *at == kQuote) {
      // Quoted, without a doubled quote or a line break inside.
      const void* found = std::memchr(at + 1, kQuote, static_cast<std::size_t>(end - at - 1));
      if (found == nullptr) return nullptr;
      fieldEnd = static_cast<const char*>(found);
      // A doubled quote has to be made single, which a view into the bytes cannot do.
      if (fieldEnd + 1 < end && fieldEnd[1] == kQuote) return nullptr;
      if (std::memchr(at + 1, '\n', static_cast<std::size_t>(fieldEnd - at - 1)) != nullptr) {
        return nullptr;
      }
      views_.emplace_back(at + 1, static_cast<std::size_t>(fieldEnd - at - 1));
      at = fieldEnd + 1;
    } else {
      fieldEnd = plainRunEnd(at, end);
      views_.emplace_back(at, static_cast<std::size_t>(fieldEnd - at));
      at = fieldEnd;
    }
    if (at == end) return nullptr;
    if (*at == separator_) {
      ++at;
      continue;
    }
    if (*at == '\n') return at + 1;
    if (*at == '\r' && at + 1 < end && at[1] == '\n') return at + 2;
    // A quote inside a field, text after a closing quote, a carriage return
    // alone: the byte-at-a-time reading says what it is.
    return nullptr;
  }
}

bool CsvStream::feed(std::string_view bytes) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end && !stopped_) {
    switch (state_) {
      case State::RecordStart: {
        // Once the first record has told the separator and line end.
        const char* recordEnd = records_ > 0 ? takeWholeRecord(at, end) : nullptr;
        if (recordEnd != nullptr) {
          ++records_;
          if (!take_(recordLine_, views_)) stopped_ = true;
          ++line_;
          recordLine_ = line_;
          at = recordEnd;
          break;
        }
        // No byte is consumed here: the next turn looks at the same one as the field's first.
        openField();
        state_ = State::FieldStart;
        break;
      }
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
        // A run cut off by the end of the piece stays in Plain, and the next piece is appended to
        // the same field.
        const char* run = plainRunEnd(at, end);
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
        // Whether the carriage return belongs to a line end depends on this byte, which may come
        // only with the next piece; hence a state of its own.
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
        // Line breaks inside quotes count too, so that the next record gets its true line, while
        // recordLine_ stays at this record's start.
        line_ += static_cast<int>(std::count(at, quote, '\n'));
        fields_[fieldCount_ - 1].append(at, quote);
        at = quote;
        if (at < end) {
          ++at;
          // This quote closes the field or is the first of a doubled pair; only the next byte can
          // tell.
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
    // The text was empty or ended with a line end, so no further record is made.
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
  // A text ending in "a," is in FieldStart here, and its last record gets a second, empty field.
  endRecord("");
  return !stopped_;
}
