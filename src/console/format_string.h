#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>

// The formats of the system's own: text, "%%", and "%d" for a number or "%s"
// for a text, each with an optional width ("%16s") and a '-' that sets the
// value on the left of its field. A text's width counts columns of the console.
// A format is checked as the program compiles: another conversion, or values
// of another kind or count, do not compile.

// The values the formats take: the system's numbers are ints, its texts C strings.
template <typename Value>
concept FormatNumber = std::same_as<Value, int>;
template <typename Value>
concept FormatText = std::same_as<Value, const char*> || std::same_as<Value, char*>;

enum class FormatKind { Number, Text };

// One value, as the formatter takes it.
struct FormatValue {
  FormatKind kind = FormatKind::Number;
  int number = 0;
  const char* text = nullptr;
};

template <typename Value>
requires FormatNumber<Value> || FormatText<Value>
constexpr FormatValue toFormatValue(Value value) {
  if constexpr (FormatNumber<Value>) {
    return {FormatKind::Number, value, nullptr};
  } else {
    return {FormatKind::Text, 0, value};
  }
}

template <typename... Values>
constexpr std::array<FormatValue, sizeof...(Values)> toFormatValues(Values... values) {
  return {toFormatValue(values)...};
}

// Wider than any of the buffers the text goes into.
inline constexpr int kWidestField = 999;

// One conversion, as read after its '%'.
struct FormatConversion {
  char letter = 0;  // 'd', 's' or '%'; 0 for one the system does not take
  bool leftAligned = false;
  int width = 0;
  std::size_t length = 0;  // of what was read after the '%'
};

constexpr FormatConversion readConversion(std::string_view rest) {
  if (rest.starts_with('%')) return {'%', false, 0, 1};
  FormatConversion conversion;
  std::size_t at = 0;
  if (rest.starts_with('-')) {
    conversion.leftAligned = true;
    at = 1;
  }
  // printf reads a leading 0 as padding with zeros, which no format here wants.
  if (at < rest.size() && rest[at] == '0') return {};
  for (; at < rest.size() && rest[at] >= '0' && rest[at] <= '9'; ++at) {
    conversion.width = conversion.width * 10 + (rest[at] - '0');
    if (conversion.width > kWidestField) return {};
  }
  if (at == rest.size() || (rest[at] != 'd' && rest[at] != 's')) return {};
  conversion.letter = rest[at];
  conversion.length = at + 1;
  return conversion;
}

// Whether `format` is one of ours for values of these kinds, in this order.
consteval bool formatTakes(std::string_view format, std::initializer_list<FormatKind> kinds) {
  const FormatKind* next = kinds.begin();
  for (std::size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at)) {
    const FormatConversion conversion = readConversion(format.substr(at + 1));
    if (conversion.letter == 0) return false;
    at += 1 + conversion.length;
    if (conversion.letter == '%') continue;
    const FormatKind kind = conversion.letter == 'd' ? FormatKind::Number : FormatKind::Text;
    if (next == kinds.end() || *next != kind) return false;
    ++next;
  }
  return next == kinds.end();
}

// Not constexpr: reaching it while a format is checked stops the compilation.
void formatNotTakenByThisSystem();

// A format checked against the kinds of its values while the program compiles.
template <typename... Values>
requires((FormatNumber<Values> || FormatText<Values>)&&...) class FormatString {
 public:
  consteval FormatString(const char* format) : text_(format) {
    if (!formatTakes(text_, {(FormatNumber<Values> ? FormatKind::Number : FormatKind::Text)...})) {
      formatNotTakenByThisSystem();
    }
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};
