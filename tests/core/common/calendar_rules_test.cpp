/*
 * Checks the calendar rules: day-of-year, year length with the Gregorian century rule (1900 and
 * 2100 common, 2000 leap), and MakeDate's handling of February 29. In a common year, February 29
 * becomes March 1 for direction +1 or 0 and February 28 for -1, while in a leap year it stays as
 * it is. Any other impossible date raises DateConvertError whatever the direction, and weekday
 * characters are indexed from Sunday.
 */
#include "core/common/calendar_rules.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(CalendarRules, DayOfYearAndYearLength) {
  struct Case {
    int y, m, d, expected;
  };
  const Case cases[] = {
      {2024, 1, 1, 1},   {2024, 12, 31, 366}, {2023, 12, 31, 365}, {2023, 3, 1, 60},
      {2024, 3, 1, 61},  {2100, 3, 1, 60},    {2000, 3, 1, 61},    {2023, 7, 31, 212},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    EXPECT_EQ(DayOfYear(c.y, c.m, c.d), c.expected);
  }
  EXPECT_EQ(DaysInYear(2024), 366);
  EXPECT_EQ(DaysInYear(2023), 365);
  EXPECT_EQ(DaysInYear(1900), 365);
  EXPECT_EQ(DaysInYear(2000), 366);
}

TEST(CalendarRules, MakeDateMovesFebruary29OfACommonYearByDirection) {
  struct Case {
    int y, m, d, direction;
    int ey, em, ed;
  };
  const Case cases[] = {
      {2023, 2, 29, +1, 2023, 3, 1},  {2023, 2, 29, 0, 2023, 3, 1},   {2023, 2, 29, -1, 2023, 2, 28},
      {2024, 2, 29, +1, 2024, 2, 29}, {2024, 2, 29, -1, 2024, 2, 29}, {2100, 2, 29, -1, 2100, 2, 28},
      {2025, 6, 15, -1, 2025, 6, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    EXPECT_EQ(MakeDate(c.y, c.m, c.d, c.direction), EncodeDate(c.ey, c.em, c.ed));
  }
}

TEST(CalendarRules, MakeDateRejectsOtherImpossibleDates) {
  EXPECT_THROW(MakeDate(2023, 4, 31, 1), DateConvertError);
  EXPECT_THROW(MakeDate(2023, 2, 30, -1), DateConvertError);
  EXPECT_THROW(MakeDate(2023, 13, 1, 1), DateConvertError);
  EXPECT_THROW(MakeDate(2023, 1, 0, 1), DateConvertError);
}

TEST(CalendarRules, WeekdayCharsStartOnSunday) {
  EXPECT_STREQ(WeekdayChars[0], "日");
  EXPECT_STREQ(WeekdayChars[6], "土");
  // DayOfWeek counts from Sunday as 0, the same index that WeekdayChars uses, so the two can be
  // combined directly.
  EXPECT_STREQ(WeekdayChars[DayOfWeek(EncodeDate(2019, 5, 6))], "月");
}

}  // namespace
}  // namespace varnel
