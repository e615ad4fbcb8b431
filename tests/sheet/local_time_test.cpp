/*
 * Checks how a time is written for the sheet: local date and time followed by the offset from UTC.
 * The offset is tested on fixed pairs of local and UTC calendars, so the results don't depend on
 * the machine's zone. The overload that takes a clock's moment is tested for its shape only.
 */
#include "sheet/local_time.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0. The weekday and day of the year stay zero, so
// the offset has to come from the date itself.
std::tm calendar(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

TEST(LocalTime, TheOffsetIsTheLocalCalendarLessTheUtcOneInHoursAndMinutes) {
  struct OffsetCase {
    std::tm local;
    std::tm utc;
    std::string text;
  };
  // 15:45 less 19:15 on the same day is -03:30. From 29 February 19:00 to 1 March 09:00 it is 14
  // hours, as 2028 is a leap year.
  const OffsetCase cases[] = {
      {calendar(2026, 12, 24, 20, 15, 3), calendar(2026, 12, 24, 19, 15, 3),
       "2026-12-24T20:15:03+01:00"},
      {calendar(2026, 12, 24, 19, 15, 3), calendar(2026, 12, 24, 19, 15, 3),
       "2026-12-24T19:15:03+00:00"},
      {calendar(2026, 12, 24, 15, 45, 0), calendar(2026, 12, 24, 19, 15, 0),
       "2026-12-24T15:45:00-03:30"},
      {calendar(2026, 12, 25, 1, 0, 59), calendar(2026, 12, 24, 19, 15, 59),
       "2026-12-25T01:00:59+05:45"},
      // Across the year's end and the date line.
      {calendar(2027, 1, 1, 0, 30, 0), calendar(2026, 12, 31, 23, 30, 0),
       "2027-01-01T00:30:00+01:00"},
      {calendar(2026, 12, 31, 13, 0, 0), calendar(2027, 1, 1, 0, 0, 0),
       "2026-12-31T13:00:00-11:00"},
      {calendar(2028, 3, 1, 9, 0, 0), calendar(2028, 2, 29, 19, 0, 0), "2028-03-01T09:00:00+14:00"},
  };
  for (const OffsetCase& c : cases) EXPECT_EQ(localTimeText(c.local, c.utc), c.text);
}

TEST(LocalTime, AMomentIsWrittenInTheSheetsShapeWhateverTheZone) {
  const std::string text = localTimeText(std::chrono::system_clock::now());
  ASSERT_EQ(text.size(), 25u) << text;
  // d stands for a digit, ? for the offset's sign, and everything else for itself. The size was
  // asserted first because the loop indexes the text by this shape.
  const std::string shape = "dddd-dd-ddTdd:dd:dd?dd:dd";
  for (std::size_t index = 0; index < shape.size(); ++index) {
    if (shape[index] == 'd') {
      EXPECT_TRUE(text[index] >= '0' && text[index] <= '9') << text;
    } else if (shape[index] == '?') {
      EXPECT_TRUE(text[index] == '+' || text[index] == '-') << text;
    } else {
      EXPECT_EQ(text[index], shape[index]) << text;
    }
  }
}

}  // namespace
