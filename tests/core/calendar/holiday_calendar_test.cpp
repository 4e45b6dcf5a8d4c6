/*
 * Checks the holiday calendar: the named holidays it builds for a year, how it relates a day to
 * the holidays around it, and how its table follows the date it is set to. Each calendar is built
 * from January 1 of a base year, and lookups succeed for that year and the next but not beyond.
 * SetDate rebuilds the table only when the year changes, and SetDate(0) returns to the clock's
 * date. Names are compared as whole strings, so any wrong row or order fails the full-year test.
 */
#include "core/calendar/holiday_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

// One line per row as month/day and name, without zero padding, so a single string comparison
// checks every row's order, date and name.
std::string Describe(const std::vector<HolidayEntry>& rows) {
  std::string s;
  for (const auto& r : rows) {
    s += std::to_string(r.Month) + "/" + std::to_string(r.Day) + " " + r.Name + "\n";
  }
  return s;
}

TEST(HolidayCalendar, FullYear2019WithTheEnthronementDays) {
  EXPECT_EQ(Describe(HolidaysOfYear(2019)),
            "1/1 元日\n1/14 成人の日\n2/11 建国記念の日\n3/21 春分の日\n"
            "4/29 昭和の日\n4/30 国民の休日\n5/1 即位の日\n5/2 国民の休日\n"
            "5/3 憲法記念日\n5/4 みどりの日\n5/5 こどもの日\n5/6 振替え休日\n"
            "7/15 海の日\n8/11 山の日\n8/12 振替え休日\n9/16 敬老の日\n9/23 秋分の日\n"
            "10/14 体育の日\n10/22 即位礼正殿の儀\n11/3 文化の日\n11/4 振替え休日\n"
            "11/23 勤労感謝の日\n");
}

TEST(HolidayCalendar, NamedDaysByYear) {
  struct Case {
    int y, m, d;
    const char* name;  // "" = no holiday
  };
  const Case cases[] = {
      // 2020: moved summer holidays, the new Emperor's birthday
      {2020, 2, 23, "天皇誕生日"},
      {2020, 2, 24, "振替え休日"},
      {2020, 7, 23, "海の日"},
      {2020, 7, 24, "スポーツの日"},
      {2020, 7, 20, ""},
      {2020, 8, 10, "山の日"},
      {2020, 8, 11, ""},
      {2020, 10, 12, ""},
      {2020, 5, 6, "振替え休日"},  // Sunday May 3, May 4 and 5 taken
      {2020, 12, 23, ""},
      // 2021
      {2021, 7, 22, "海の日"},
      {2021, 7, 23, "スポーツの日"},
      {2021, 8, 8, "山の日"},
      {2021, 8, 9, "振替え休日"},
      {2021, 10, 11, ""},
      // 2022 back to the plain rules
      {2022, 7, 18, "海の日"},
      {2022, 10, 10, "スポーツの日"},
      // citizens' holidays between 敬老の日 and 秋分の日
      {2009, 9, 21, "敬老の日"},
      {2009, 9, 22, "国民の休日"},
      {2009, 9, 23, "秋分の日"},
      {2015, 9, 22, "国民の休日"},
      {2015, 5, 6, "振替え休日"},
      // before the 2007 rule
      {2006, 1, 2, "振替え休日"},
      {2006, 5, 4, "国民の休日"},
      {2006, 4, 29, "みどりの日"},
      {1998, 5, 4, "振替え休日"},
      {1998, 5, 5, "こどもの日"},
      {1998, 5, 6, ""},
      {1998, 1, 15, "成人の日"},
      {1998, 10, 10, "体育の日"},
      {1998, 7, 20, "海の日"},
      {1995, 7, 20, ""},
      {2007, 4, 29, "昭和の日"},
      {2007, 5, 4, "みどりの日"},
      {1988, 4, 29, ""},  // no April 29 row before 1989
      {1989, 4, 29, "みどりの日"},
      {2018, 12, 23, "天皇誕生日"},
      {2018, 12, 24, "振替え休日"},
      {2015, 8, 11, ""},
      {2016, 8, 11, "山の日"},
      // equinoxes, one formula for every year
      {2024, 3, 20, "春分の日"},
      {2024, 9, 22, "秋分の日"},
      {2024, 9, 23, "振替え休日"},
      {2025, 3, 20, "春分の日"},
      {2025, 9, 23, "秋分の日"},
      {2100, 3, 19, "春分の日"},
      {2100, 9, 22, "秋分の日"},
  };
  for (const auto& c : cases) {
    // y * 10000 + m * 100 + d gives a readable trace such as 20200224.
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    const HolidayCalendar cal(EncodeDate(c.y, 1, 1));
    // name starts as "junk" so that both a name left unwritten on a holiday and a name not cleared
    // on a plain day fail the second check.
    std::string name = "junk";
    // An empty name in a case means no holiday, so it turns into an expected false.
    EXPECT_EQ(cal.FindHoliday(c.y, c.m, c.d, &name), *c.name != '\0');
    EXPECT_EQ(name, c.name);
  }
}

TEST(HolidayCalendar, HolidayRelationIncludingYearEnds) {
  struct Case {
    int base, y, m, d, expected;
  };
  const Case cases[] = {
      {2023, 2023, 12, 31, kRelationDayBefore},  // always, January 1 follows
      {2199, 2199, 12, 31, kRelationDayBefore},
      {1900, 1900, 12, 31, kRelationDayBefore},
      {2024, 2024, 1, 1, kRelationHoliday},
      {2024, 2024, 1, 2, kRelationDayAfter},
      {2024, 2025, 1, 2, kRelationDayAfter},      // the next year is in the table too
      {2023, 2023, 1, 2, kRelationHoliday},       // substitute for Sunday January 1
      {2023, 2023, 1, 3, kRelationDayAfter},
      {2024, 2024, 1, 6, kRelationNone},          // Saturday; Monday 1/8 is a holiday
      {2024, 2024, 1, 7, kRelationDayBefore},
      {2024, 2024, 1, 9, kRelationDayAfter},
      {2024, 2024, 5, 2, kRelationDayBefore},
      {2024, 2024, 5, 3, kRelationHoliday},       // between holidays: still 1
      {2024, 2024, 5, 6, kRelationHoliday},
      {2024, 2024, 5, 7, kRelationDayAfter},
      {2024, 2024, 4, 30, kRelationDayAfter},
      {2024, 2024, 2, 29, kRelationNone},
      {2024, 2024, 3, 1, kRelationNone},
      {2024, 2024, 6, 30, kRelationNone},         // month end, July 1 no holiday
      {2018, 2018, 12, 22, kRelationDayBefore},
      {2018, 2018, 12, 25, kRelationDayAfter},
      {2024, 2024, 2, 31, kRelationNone},         // impossible date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    // The base year decides which two years the table holds. The case with base 2024 looking up
    // 2025-01-02 shows that the following year is found too.
    const HolidayCalendar cal(EncodeDate(c.base, 1, 1));
    EXPECT_EQ(cal.HolidayRelation(c.y, c.m, c.d), c.expected);
  }
}

// A Sunday that follows one holiday and precedes another is "the day before".
TEST(HolidayCalendar, DayBetweenTwoHolidaysIsTheDayBefore) {
  // Such a day is rare (it must be a Sunday); take the first one the rules give.
  int found = 0;
  // n runs from 2 to DaysInYear - 2, so both neighbours (days n - 1 and n + 1) stay inside the
  // year whose table was built. The loops stop at the first match, so found can only be 0 or 1.
  for (int y = 2000; y <= 2100 && !found; ++y) {
    const HolidayCalendar cal(EncodeDate(y, 1, 1));
    for (int n = 2; n < DaysInYear(y) - 1; ++n) {
      const DateParts p = DecodeDate(EncodeDate(y, 1, 1) + n - 1);
      const DateParts before = DecodeDate(EncodeDate(y, 1, 1) + n - 2);
      const DateParts after = DecodeDate(EncodeDate(y, 1, 1) + n);
      if (!cal.FindHoliday(p.Year, p.Month, p.Day) &&
          cal.FindHoliday(before.Year, before.Month, before.Day) &&
          cal.FindHoliday(after.Year, after.Month, after.Day)) {
        EXPECT_EQ(cal.HolidayRelation(p.Year, p.Month, p.Day), kRelationDayBefore);
        ++found;
        break;
      }
    }
  }
  // found being 1 also proves that such a day occurs somewhere in 2000 to 2100.
  EXPECT_EQ(found, 1);
}

TEST(HolidayCalendar, SetDateRebuildsOnlyForAnotherYear) {
  HolidayCalendar cal(EncodeDate(2019, 1, 1));
  EXPECT_EQ(cal.BaseYear(), 2019);
  EXPECT_TRUE(cal.FindHoliday(2019, 10, 22));
  EXPECT_TRUE(cal.FindHoliday(2020, 7, 24));  // the following year
  // 2021-01-01 is a holiday, yet it lies outside the base year 2019 and the year after it, so the
  // lookup fails.
  EXPECT_FALSE(cal.FindHoliday(2021, 1, 1));  // beyond the two years

  // The added half day shows that only the date part counts. The year is unchanged, so the base
  // stays 2019, while Month, Day and Weekday follow the new date.
  cal.SetDate(EncodeDate(2019, 6, 15) + 0.5);
  EXPECT_EQ(cal.BaseYear(), 2019);
  EXPECT_EQ(cal.Month(), 6);
  EXPECT_EQ(cal.Day(), 15);
  // Weekdays count from Sunday as 0, so 6 is Saturday.
  EXPECT_EQ(cal.Weekday(), 6);  // Saturday

  // A different year rebuilds the table: the 2019 row disappears, and rows for 2006 and 2007
  // appear.
  cal.SetDate(EncodeDate(2006, 3, 3));
  EXPECT_EQ(cal.BaseYear(), 2006);
  EXPECT_FALSE(cal.FindHoliday(2019, 10, 22));
  EXPECT_TRUE(cal.FindHoliday(2006, 1, 2));
  EXPECT_TRUE(cal.FindHoliday(2007, 4, 29));
}

TEST(HolidayCalendar, StartsAtTodayAndZeroMeansNow) {
  // The fixed clock gives a "now" of 2021-08-09 at 06:00, which is a Monday (weekday 1).
  FixedClock clock(EncodeDate(2021, 8, 9) + 0.25);
  HolidayCalendar cal(clock);
  EXPECT_EQ(cal.BaseYear(), 2021);
  EXPECT_EQ(cal.Weekday(), 1);
  cal.SetDate(EncodeDate(2030, 1, 1));
  // Zero is taken to mean the clock's date, not the date value 0, as the year, month and day
  // checks below show.
  cal.SetDate(0);
  EXPECT_EQ(cal.BaseYear(), 2021);
  EXPECT_EQ(cal.Month(), 8);
  EXPECT_EQ(cal.Day(), 9);
}

TEST(HolidayCalendar, EveryTwoYearTableFitsFrom1900To2199) {
  for (int y = 1900; y <= 2199; ++y) {
    const HolidayCalendar cal(EncodeDate(y, 1, 1));
    // Every base year from 1900 to 2199 must give at most 42 rows. ASSERT stops at the first year
    // over the limit and prints that year.
    ASSERT_LE(cal.RowCount(), 42) << y;
  }
}

}  // namespace
}  // namespace varnel
