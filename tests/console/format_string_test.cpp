/*
 * Fixes which format strings are accepted and what they produce. The static_asserts run
 * formatTakes during compilation, matching a format against a list of value kinds, so a wrong
 * verdict stops the build before a test can run. The tests then send accepted formats through
 * formatInto and compare the text.
 */
#include "console/format_string.h"

#include <gtest/gtest.h>

#include <string>

#include "console/format_into.h"

namespace {

constexpr FormatKind kNumber = FormatKind::Number;
constexpr FormatKind kText = FormatKind::Text;

// The system's own formats, and what a field of theirs may hold.
static_assert(formatTakes(" Please enter a name for player %d: ", {kNumber}));
static_assert(formatTakes("%s%s", {kText, kText}));
static_assert(formatTakes("| Lane: %d, Game: %d |__1__|\n", {kNumber, kNumber}));
// A minus without a width is accepted, and "%%" takes no value, so five conversions meet five
// kinds.
static_assert(formatTakes("%16s|%-16s|%3d|%-3d|%-d|100%%",
                          {kText, kText, kNumber, kNumber, kNumber}));
static_assert(formatTakes("no values", {}));

// Conversions no format of ours uses: pointers written through, addresses,
// floating point, other integers, flags and precisions.
static_assert(!formatTakes("%n", {}));
// A kind is supplied so that the count fits and the refusal must come from the conversion itself.
static_assert(!formatTakes("%p", {kNumber}));
static_assert(!formatTakes("%a", {kNumber}));
static_assert(!formatTakes("%Lf", {kNumber}));
static_assert(!formatTakes("%ld", {kNumber}));
static_assert(!formatTakes("%x", {kNumber}));
static_assert(!formatTakes("%c", {kNumber}));
static_assert(!formatTakes("%05d", {kNumber}));
static_assert(!formatTakes("%+d", {kNumber}));
static_assert(!formatTakes("%.3s", {kText}));
static_assert(!formatTakes("%*s", {kNumber, kText}));
static_assert(!formatTakes("%1000s", {kText}));
static_assert(!formatTakes("ends in %", {}));
// Values that do not match their conversions.
static_assert(!formatTakes("%d", {}));
static_assert(!formatTakes("%d", {kText}));
static_assert(!formatTakes("%s", {kNumber}));
// A value left over is refused just like a missing one.
static_assert(!formatTakes("", {kNumber}));

TEST(FormatInto, NumbersFillTheirFieldsAndPercentSignsStand) {
  struct NumberCase {
    FormatString<int, int> format;
    int first;
    int second;
    const char* expected;
  };
  // A width is a minimum and never cuts: 300 in a field of 2 keeps all three digits.
  const NumberCase cases[] = {
      {"%d/%d", 7, -12, "7/-12"},
      {"[%4d|%-4d]", 42, 42, "[  42|42  ]"},
      {"[%2d|%-1d]", 300, -300, "[300|-300]"},
      {"%d%% of %d", 50, 10, "50% of 10"},
      {"%-d%%%d", 2147483647, -2147483647 - 1, "2147483647%-2147483648"},
  };
  for (const NumberCase& test : cases) {
    SCOPED_TRACE(std::string(test.format.text()));
    char text[64];
    formatInto(text, test.format, test.first, test.second);
    EXPECT_STREQ(text, test.expected);
  }
}

TEST(FormatInto, ATextOfNoStringShowsAsNull) {
  char text[16];
  // The cast gives the null its text type, since a bare nullptr is not a const char*.
  formatInto(text, "[%s]", static_cast<const char*>(nullptr));
  EXPECT_STREQ(text, "[(null)]");
}

}  // namespace
