#pragma once
// The date value: days counted from 1899-12-30 (day 0). The whole part is the
// calendar day, the fraction the time of day.

#include <stdexcept>
#include <string>

namespace varnel {

using DateValue = double;

// Raised for an impossible date or time. Commands that catch it show
// "不正な日付です" or "不正な時刻です" depending on what the operator typed.
class DateConvertError : public std::runtime_error {
 public:
  explicit DateConvertError(const std::string& what) : std::runtime_error(what) {}
};

inline constexpr const char* kBadDateText = "不正な日付です";
inline constexpr const char* kBadTimeText = "不正な時刻です";

struct DateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct TimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// Years 1..9999; raises DateConvertError for any impossible date.
DateValue EncodeDate(int year, int month, int day);
// Hours 0..23, minutes and seconds 0..59; raises DateConvertError otherwise.
DateValue EncodeTime(int hour, int minute, int second, int millisecond = 0);
// Splits the whole part of a date value into year, month and day.
DateParts DecodeDate(DateValue value);
// Splits the fraction of a date value into the time of day, rounded to the
// nearest millisecond.
TimeParts DecodeTime(DateValue value);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(DateValue value);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace varnel
