/*
 * Fills a caller's buffer from a printf-like format, padding fields by display columns rather than
 * bytes. formatInColumns() alternates between copying plain text and handing the next value to
 * appendValue(), and all of it goes through one BoundedOutput, which drops what does not fit. A
 * long result is therefore cut short, still with its closing zero.
 */
#include "console/column_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/text/text_characters.h"

namespace {

// The caller's buffer, filled as far as it goes.
class BoundedOutput {
 public:
  // One byte is held back for the closing zero, so size must be at least 1; formatInColumns()
  // returns before this for 0.
  BoundedOutput(char* buffer, std::size_t size) : buffer_(buffer), room_(size - 1) {}
  void append(std::string_view text) {
    const std::size_t taken = std::min(room_ - length_, text.size());
    std::memcpy(buffer_ + length_, text.data(), taken);
    length_ += taken;
  }
  void appendBlanks(int count) {
    for (; count > 0 && length_ < room_; --count) buffer_[length_++] = ' ';
  }
  std::size_t finish() {
    buffer_[length_] = '\0';
    return length_;
  }

 private:
  char* buffer_;
  std::size_t room_;
  std::size_t length_ = 0;
};

// A field: the value and the blanks that fill it to its width in columns.
void appendField(BoundedOutput& out, const FormatConversion& conversion, std::string_view text) {
  // Only a field to fill needs the text measured.
  const int padding = conversion.width > 0 ? conversion.width - textWidth(text) : 0;
  // Text wider than its field gives a negative padding, which adds no blanks: the width never cuts
  // the text.
  if (!conversion.leftAligned) out.appendBlanks(padding);
  out.append(text);
  if (conversion.leftAligned) out.appendBlanks(padding);
}

void appendValue(BoundedOutput& out, const FormatConversion& conversion, const FormatValue& value) {
  if (value.kind == FormatKind::Text) {
    appendField(out, conversion, value.text != nullptr ? value.text : "(null)");
    return;
  }
  // digits10 is 9 for a 32-bit int; with 3 more there is room for the 11 characters of
  // -2147483648.
  char digits[std::numeric_limits<int>::digits10 + 3];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), value.number);
  appendField(out, conversion, {digits, static_cast<std::size_t>(written.ptr - digits)});
}

}  // namespace

std::size_t formatInColumns(char* buffer, std::size_t size, std::string_view format,
                            std::span<const FormatValue> values) {
  if (size == 0) return 0;
  BoundedOutput out(buffer, size);
  const FormatValue* next = values.data();
  std::size_t at = 0;
  for (std::size_t percent = format.find('%'); percent != std::string_view::npos;
       percent = format.find('%', at)) {
    out.append(format.substr(at, percent - at));
    const FormatConversion conversion = readConversion(format.substr(percent + 1));
    at = percent + 1 + conversion.length;
    if (conversion.letter == '%') {
      out.append("%");
    } else if (conversion.letter != 0 && next != values.data() + values.size()) {
      appendValue(out, conversion, *next++);
    } else {
      // Checked formats never get here; an unchecked one gives no text.
      buffer[0] = '\0';
      // The text copied before the unusable conversion is dropped with it, so the buffer and the
      // count agree on an empty result.
      return 0;
    }
  }
  out.append(format.substr(at));
  return out.finish();
}
