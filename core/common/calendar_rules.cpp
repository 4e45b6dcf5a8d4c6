/*
 * Derives the day of the year, the year's length and a range date whose impossible February 29
 * moves to March 1 or February 28.
 */
#include "core/common/calendar_rules.h"

namespace varnel {

int DayOfYear(int year, int month, int day) {
  int n = day;
  for (int m = 1; m < month; ++m) n += DaysInMonth(year, m);
  return n;
}

int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

DateValue MakeDate(int year, int month, int day, int direction) {
  if (month == 2 && day == 29 && !IsLeapYear(year)) {
    return direction >= 0 ? EncodeDate(year, 3, 1) : EncodeDate(year, 2, 28);
  }
  return EncodeDate(year, month, day);
}

}  // namespace varnel
