/*
 * Turns a moment into local time text by reading it as local and as UTC calendar time, counting
 * both in minutes and taking the difference as the offset.
 */
#include "sheet/local_time.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kMinutesPerDay = 24L * 60;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long daysFromCivil(long year, long month, long day) {
  // Years run from March here, so that a leap day comes last and shifts no other month: January
  // and February belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted first to round down.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

long minutesOf(const std::tm& time) {
  const long days = daysFromCivil(time.tm_year + 1900L, time.tm_mon + 1L, time.tm_mday);
  return days * kMinutesPerDay + time.tm_hour * 60L + time.tm_min;
}

}  // namespace

std::string localTimeText(const std::tm& local, const std::tm& utc) {
  // Counting whole days keeps the difference right when the two dates differ: 00:30 against 23:30
  // the day before gives 60.
  const long offset = minutesOf(local) - minutesOf(utc);
  // The sign is printed apart: -210 becomes "-", 3 and 30.
  const long size = std::labs(offset);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, offset < 0 ? '-' : '+', size / 60, size % 60);
  return text;
}

std::string localTimeText(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  // One thread: the C runtime's shared results are copied before the next call.
  const std::tm* local = std::localtime(&seconds);
  const std::tm localCopy = local != nullptr ? *local : std::tm{};
  const std::tm* utc = std::gmtime(&seconds);
  const std::tm utcCopy = utc != nullptr ? *utc : localCopy;
  return localTimeText(localCopy, utcCopy);
}
