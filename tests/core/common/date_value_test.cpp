/*
 * Checks date values: whole days counted from 1899-12-30 as 0, so 1900-01-01 is 2 and 2000-01-01
 * is 36526, with weekdays from Sunday as 0. Decoding ignores the fraction of the day, as the 0.75
 * added before each decode shows. Impossible dates, year 0 and out-of-range times raise
 * DateConvertError, and a time of day survives encoding and decoding to the second.
 */
#include "core/common/date_value.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

struct DateCase {
  int y, m, d;
  double value;
  int weekday;
};

TEST(DateValue, EncodesAndDecodesKnownDays) {
  const DateCase cases[] = {
      {1899, 12, 30, 0.0, 6}, {1900, 1, 1, 2.0, 1},     {2000, 1, 1, 36526.0, 6},
      {2024, 2, 29, 45351.0, 4}, {2099, 12, 31, 73050.0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value);
    const DateParts p = DecodeDate(c.value + 0.75);
    EXPECT_EQ(p.Year, c.y);
    EXPECT_EQ(p.Month, c.m);
    EXPECT_EQ(p.Day, c.d);
    EXPECT_EQ(DayOfWeek(c.value), c.weekday);
  }
}

TEST(DateValue, ImpossibleDatesAndTimesRaise) {
  EXPECT_THROW(EncodeDate(2023, 2, 29), DateConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), DateConvertError);
  EXPECT_THROW(EncodeDate(2024, 4, 31), DateConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), DateConvertError);
  // Hour 24 and minute 60 are both one past their range.
  EXPECT_THROW(EncodeTime(24, 0, 0), DateConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0), DateConvertError);
}

TEST(DateValue, TimeOfDayRoundTrips) {
  const TimeParts t = DecodeTime(EncodeDate(2024, 5, 6) + EncodeTime(23, 59, 59));
  EXPECT_EQ(t.Hour, 23);
  EXPECT_EQ(t.Minute, 59);
  EXPECT_EQ(t.Second, 59);
}

}  // namespace
}  // namespace varnel
