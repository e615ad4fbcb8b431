#include "console/column_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/text_characters.h"

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::size_t kLongestPiece = 512;

// The caller's buffer, filled as far as it goes, NUL included; the length
// counts all of the text, as vsnprintf's result does.
class BoundedOutput {
 public:
  BoundedOutput(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
  void append(std::string_view text) {
    const std::size_t room = size_ > length_ + 1 ? size_ - 1 - length_ : 0;
    std::memcpy(buffer_ + length_, text.data(), std::min(room, text.size()));
    length_ += text.size();
  }
  void appendBlanks(int count) {
    for (; count > 0; --count) append(" ");
  }
  // Ends the text with its NUL; the length of the whole text.
  int finish() {
    if (size_ > 0) buffer_[std::min(length_, size_ - 1)] = '\0';
    return static_cast<int>(length_);
  }

 private:
  char* buffer_;
  std::size_t size_;
  std::size_t length_ = 0;
};

// One conversion of the format, its '*' taken from the values.
struct Conversion {
  std::string directive;  // "%" up to and including the conversion letter
  std::string_view length;
  bool leftAligned = false;
  int width = -1;
  int precision = -1;
  char letter = 0;
};

int readNumber(const char*& at) {
  int number = 0;
  while (*at >= '0' && *at <= '9') {
    number = number * 10 + (*at - '0');
    if (number > 1 << 20) return -1;
    ++at;
  }
  return number;
}

// Reads the conversion after a '%'; false for one that is not.
bool readConversion(const char*& at, std::va_list& values, Conversion& conversion) {
  std::string directive(1, '%');
  while (*at != '\0' && kFlags.find(*at) != std::string_view::npos) {
    conversion.leftAligned = conversion.leftAligned || *at == '-';
    directive += *at++;
  }
  if (*at == '*') {
    ++at;
    conversion.width = va_arg(values, int);
    if (conversion.width < 0) {
      conversion.leftAligned = true;
      directive += '-';
      conversion.width = -conversion.width;
    }
  } else if (*at >= '0' && *at <= '9') {
    conversion.width = readNumber(at);
    if (conversion.width < 0) return false;
  }
  if (conversion.width >= 0) directive += std::to_string(conversion.width);
  if (*at == '.') {
    ++at;
    if (*at == '*') {
      ++at;
      conversion.precision = va_arg(values, int);
    } else {
      conversion.precision = readNumber(at);
      if (conversion.precision < 0) return false;
    }
    if (conversion.precision >= 0) directive += '.' + std::to_string(conversion.precision);
  }
  const char* lengthStart = at;
  while (*at != '\0' && std::strchr("hljztL", *at) != nullptr) ++at;
  conversion.length = {lengthStart, static_cast<std::size_t>(at - lengthStart)};
  directive += conversion.length;
  if (*at == '\0') return false;
  conversion.letter = *at++;
  directive += conversion.letter;
  conversion.directive = std::move(directive);
  return true;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename Value>
bool appendFormatted(BoundedOutput& out, const std::string& directive, Value value) {
  char piece[kLongestPiece];
  const int length = std::snprintf(piece, sizeof piece, directive.c_str(), value);
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) < sizeof piece) {
    out.append({piece, static_cast<std::size_t>(length)});
    return true;
  }
  std::string whole(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(whole.data(), whole.size(), directive.c_str(), value);
  out.append({whole.data(), static_cast<std::size_t>(length)});
  return true;
}
#pragma GCC diagnostic pop

void appendText(BoundedOutput& out, const Conversion& conversion, const char* value) {
  std::string_view text = value != nullptr ? value : "(null)";
  if (conversion.precision >= 0) {
    text = text.substr(0, static_cast<std::size_t>(conversion.precision));
  }
  // Only a field to fill needs the text measured.
  const int padding = conversion.width > 0 ? conversion.width - textWidth(text) : 0;
  if (!conversion.leftAligned) out.appendBlanks(padding);
  out.append(text);
  if (conversion.leftAligned) out.appendBlanks(padding);
}

bool appendSigned(BoundedOutput& out, const Conversion& c, std::va_list& values) {
  if (c.length == "l") return appendFormatted(out, c.directive, va_arg(values, long));
  if (c.length == "ll") return appendFormatted(out, c.directive, va_arg(values, long long));
  if (c.length == "j") return appendFormatted(out, c.directive, va_arg(values, std::intmax_t));
  if (c.length == "z" || c.length == "t") {
    return appendFormatted(out, c.directive, va_arg(values, std::ptrdiff_t));
  }
  return appendFormatted(out, c.directive, va_arg(values, int));
}

bool appendUnsigned(BoundedOutput& out, const Conversion& c, std::va_list& values) {
  if (c.length == "l") return appendFormatted(out, c.directive, va_arg(values, unsigned long));
  if (c.length == "ll")
    return appendFormatted(out, c.directive, va_arg(values, unsigned long long));
  if (c.length == "j") return appendFormatted(out, c.directive, va_arg(values, std::uintmax_t));
  if (c.length == "z" || c.length == "t") {
    return appendFormatted(out, c.directive, va_arg(values, std::size_t));
  }
  return appendFormatted(out, c.directive, va_arg(values, unsigned));
}

bool appendConversion(BoundedOutput& out, const Conversion& c, std::va_list& values) {
  switch (c.letter) {
    case '%':
      out.append("%");
      return true;
    case 's':
      if (!c.length.empty()) return false;
      appendText(out, c, va_arg(values, const char*));
      return true;
    case 'd':
    case 'i':
      return appendSigned(out, c, values);
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      return appendUnsigned(out, c, values);
    case 'c':
      return c.length.empty() && appendFormatted(out, c.directive, va_arg(values, int));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (c.length == "L") return appendFormatted(out, c.directive, va_arg(values, long double));
      return appendFormatted(out, c.directive, va_arg(values, double));
    case 'p':
      return appendFormatted(out, c.directive, va_arg(values, void*));
    case 'n':
      // Writing through a pointer is no part of formatting text.
      va_arg(values, void*);
      return true;
    default:
      return false;
  }
}

int formatAll(char* buffer, std::size_t size, const char* format, std::va_list& values) {
  BoundedOutput out(buffer, size);
  for (const char* at = format; *at != '\0';) {
    const char* percent = std::strchr(at, '%');
    if (percent == nullptr) {
      out.append(at);
      break;
    }
    out.append({at, static_cast<std::size_t>(percent - at)});
    at = percent + 1;
    Conversion conversion;
    if (!readConversion(at, values, conversion) || !appendConversion(out, conversion, values)) {
      if (size > 0) buffer[0] = '\0';
      return -1;
    }
  }
  return out.finish();
}

}  // namespace

int formatInColumns(char* buffer, std::size_t size, const char* format, std::va_list values) {
  // A copy of our own, which the readers below can take by reference.
  std::va_list pending;
  va_copy(pending, values);
  const int length = formatAll(buffer, size, format, pending);
  va_end(pending);
  return length;
}
