#pragma once
// Gregorian date arithmetic shared by the data file reader, the schedule
// resolution and the tools.

#include <array>

#include "core/common/date_value.h"

namespace varnel {

// One-character weekday names, index 0 = Sunday .. 6 = Saturday.
inline constexpr std::array<const char*, 7> WeekdayChars = {"日", "月", "火", "水", "木", "金", "土"};

// Day number within the year: January 1 is 1, December 31 is 365 or 366.
int DayOfYear(int year, int month, int day);
int DaysInYear(int year);

// The date value of year/month/day. February 29 of a common year becomes
// March 1 when direction >= 0 (a range start) and February 28 when
// direction < 0 (a range end). Any other impossible date raises
// DateConvertError.
DateValue MakeDate(int year, int month, int day, int direction);

}  // namespace varnel
