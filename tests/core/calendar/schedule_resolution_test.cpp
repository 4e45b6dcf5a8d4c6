/*
 * Checks how schedule entries become day states for one year and how a table is found for a date.
 * ResolveYear writes each entry's DayStates, one per day and indexed by day-of-year minus one: 0
 * outside the entry's range, 1 inside the range but not matching its weekday and holiday marks, 2
 * matched. FindTableForDate returns the table of the first entry in list order that claims the
 * date, or -1. An empty entry or the end of 200 entries ends both resolution and search. The
 * helpers build every-year and dated entries the way the data file holds them.
 */
#include "core/calendar/schedule_resolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

// Seven weekday bits with Sunday as bit 0, so Saturday is bit 6; the case for 2024-06-01, a
// Saturday, matches it.
constexpr uint32_t kAllWeekdays = 0x7f;
constexpr uint32_t kSaturday = 1u << 6;

// Every-year dates are encoded in 2000, a leap year, so that an entry on February 29 can still be
// encoded.
SchItem EveryYear(int sm, int sd, int em, int ed, uint32_t weekdays, uint32_t holidays, int table) {
  SchItem it;
  it.Kind = kSchEveryYear;
  it.StartMonth = static_cast<uint16_t>(sm);
  it.StartDay = static_cast<uint16_t>(sd);
  it.EndMonth = static_cast<uint16_t>(em);
  it.EndDay = static_cast<uint16_t>(ed);
  it.StartDate = EncodeDate(2000, sm, sd);
  it.EndDate = EncodeDate(2000, em, ed);
  it.WeekdayMask = weekdays;
  it.HolidayMask = holidays;
  it.TableNo = table;
  return it;
}

// Dated keeps two-digit years and encodes the dates with MakeDate. A start on February 29 of a
// common year moves forward to March 1, and an end on that day moves back to February 28.
SchItem Dated(int sy, int sm, int sd, int ey, int em, int ed, uint32_t weekdays, uint32_t holidays,
              int table) {
  SchItem it = EveryYear(sm, sd, em, ed, weekdays, holidays, table);
  it.Kind = kSchDated;
  it.StartYear = static_cast<uint16_t>(sy % 100);
  it.EndYear = static_cast<uint16_t>(ey % 100);
  it.StartDate = MakeDate(sy, sm, sd, +1);
  it.EndDate = MakeDate(ey, em, ed, -1);
  return it;
}

int State(const SchItem& it, int y, int m, int d) {
  // DayOfYear counts from 1 and DayStates from 0.
  return it.DayStates[DayOfYear(y, m, d) - 1];
}

int Find(const std::vector<SchItem>& s, int y, int m, int d) {
  return FindTableForDate(s, EncodeDate(y, m, d));
}

struct DayCase {
  int y, m, d;
  // 0 is outside the range, 1 is in range but unmatched, 2 is matched.
  int state;  // day state after ResolveYear(y)
  // -1 means no table is found.
  int table;  // FindTableForDate with this entry alone
};

struct EntryCase {
  const char* what;
  SchItem item;
  std::vector<DayCase> days;
};

TEST(ScheduleResolution, OneEntryDayByDay) {
  const std::vector<EntryCase> cases = {
      {"holiday only",
       EveryYear(1, 1, 12, 31, 0, kHolidayBit, 3),
       {{2024, 5, 6, 2, 3}, {2024, 5, 12, 1, -1}, {2024, 1, 1, 2, 3}, {2024, 5, 7, 1, -1}}},
      {"day before only",
       EveryYear(1, 1, 12, 31, 0, kDayBeforeHolidayBit, 4),
       {{2023, 12, 31, 2, 4},
        {2024, 12, 31, 2, 4},
        {2024, 5, 2, 2, 4},
        {2024, 5, 3, 1, -1},  // a holiday before another holiday is a holiday
        {2024, 1, 7, 2, 4},
        {2024, 1, 6, 1, -1}}},
      {"day after only",
       EveryYear(1, 1, 12, 31, 0, kDayAfterHolidayBit, 5),
       {{2024, 1, 2, 2, 5},
        {2003, 5, 4, 1, -1},  // after 5/3 and before 5/5: the day before wins
        {2003, 5, 6, 2, 5},
        {2025, 1, 1, 1, -1}}},
      {"Saturdays",
       EveryYear(1, 1, 12, 31, kSaturday, 0, 0),
       {{2024, 6, 1, 2, 0}, {2024, 6, 2, 1, -1}, {2024, 6, 3, 1, -1}}},
      {"single-day February 29 runs only in leap years",
       EveryYear(2, 29, 2, 29, kAllWeekdays, 0, 6),
       {{2024, 2, 29, 2, 6}, {2024, 2, 28, 0, -1}, {2024, 3, 1, 0, -1},
        {2023, 2, 28, 0, -1}, {2023, 3, 1, 0, -1}}},
      {"February 29 start in a common year begins on March 1",
       EveryYear(2, 29, 3, 31, kAllWeekdays, 0, 7),
       {{2023, 2, 28, 0, -1}, {2023, 3, 1, 2, 7}, {2023, 3, 31, 2, 7}, {2023, 4, 1, 0, -1},
        {2024, 2, 29, 2, 7}}},
      {"February 29 end in a common year stops on February 28",
       EveryYear(2, 1, 2, 29, kAllWeekdays, 0, 8),
       {{2023, 2, 28, 2, 8}, {2023, 3, 1, 0, -1}, {2024, 2, 29, 2, 8}, {2024, 3, 1, 0, -1}}},
      {"every-year range across the new year covers only its December",
       EveryYear(12, 20, 1, 10, kAllWeekdays, 0, 9),
       {{2025, 12, 19, 0, -1}, {2025, 12, 20, 2, 9}, {2025, 12, 31, 2, 9},
        {2025, 1, 5, 0, -1}, {2025, 1, 10, 0, -1}}},
      {"dated range backwards wraps for the year, never found",
       Dated(2025, 6, 1, 2025, 3, 1, kAllWeekdays, 0, 10),
       {{2025, 1, 1, 2, -1}, {2025, 3, 1, 2, -1}, {2025, 3, 2, 0, -1}, {2025, 5, 31, 0, -1},
        {2025, 6, 1, 2, -1}, {2025, 12, 31, 2, -1}}},
      {"dated range of another year",
       Dated(2025, 1, 1, 2025, 12, 31, kAllWeekdays, 0, 11),
       {{2024, 6, 1, 0, -1}, {2026, 1, 1, 0, -1}, {2025, 6, 1, 2, 11}}},
      {"dated range across years",
       Dated(2024, 12, 1, 2025, 1, 31, kAllWeekdays, 0, 12),
       {{2024, 11, 30, 0, -1}, {2024, 12, 1, 2, 12}, {2025, 1, 31, 2, 12}, {2025, 2, 1, 0, -1}}},
  };
  for (const auto& c : cases) {
    for (const auto& d : c.days) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(d.y * 10000 + d.m * 100 + d.d));
      // An empty entry follows the one under test, which ends the list there.
      std::vector<SchItem> s{c.item, SchItem{}};
      ResolveYear(s, static_cast<uint16_t>(d.y));
      EXPECT_EQ(State(s[0], d.y, d.m, d.d), d.state);
      EXPECT_EQ(Find(s, d.y, d.m, d.d), d.table);
    }
  }
}

TEST(ScheduleResolution, SingleDayFebruary29LeavesEveryStateZeroInACommonYear) {
  std::vector<SchItem> s{EveryYear(2, 29, 2, 29, kAllWeekdays, kHolidayBit, 1)};
  // Filling with 7 first makes every state that ResolveYear writes visible. A common year writes
  // indices 0 to 364 and leaves index 365 untouched.
  s[0].DayStates.fill(7);
  ResolveYear(s, 2023);
  for (int j = 0; j < 365; ++j) ASSERT_EQ(s[0].DayStates[j], 0) << j;
  EXPECT_EQ(s[0].DayStates[365], 7);  // a common year writes 365 states only
}

TEST(ScheduleResolution, FirstEntryInListOrderWins) {
  std::vector<SchItem> s{EveryYear(5, 1, 5, 31, kAllWeekdays, 0, 2),
                         EveryYear(1, 1, 12, 31, kAllWeekdays, 0, 1)};
  ResolveYear(s, 2024);
  // Both entries are in state 2 on May 10, so the states alone do not show which entry wins; only
  // Find picks the earlier entry's table.
  EXPECT_EQ(State(s[0], 2024, 5, 10), 2);
  EXPECT_EQ(State(s[1], 2024, 5, 10), 2);
  EXPECT_EQ(Find(s, 2024, 5, 10), 2);
  EXPECT_EQ(Find(s, 2024, 6, 10), 1);

  s[0].TableNo = -1;  // the winner without a table still ends the search
  EXPECT_EQ(Find(s, 2024, 5, 10), -1);
}

TEST(ScheduleResolution, EmptyEntryHidesEverythingBehindIt) {
  std::vector<SchItem> s{EveryYear(1, 1, 1, 31, kAllWeekdays, 0, 1), SchItem{},
                         EveryYear(1, 1, 12, 31, kAllWeekdays, 0, 2)};
  // A 9 that is still present after ResolveYear shows that resolution stopped at the empty entry,
  // and the June lookup after it finds nothing.
  s[2].DayStates.fill(9);
  ResolveYear(s, 2024);
  EXPECT_EQ(s[2].DayStates[100], 9);
  EXPECT_EQ(Find(s, 2024, 1, 15), 1);
  EXPECT_EQ(Find(s, 2024, 6, 15), -1);
}

TEST(ScheduleResolution, FullScheduleStopsAt200Entries) {
  // 200 entries have empty masks, so each is in range but never matched (state 1). The 201st
  // matches every weekday but keeps its 9s and is never found.
  std::vector<SchItem> s(201, EveryYear(1, 1, 12, 31, 0, 0, 0));
  s[200] = EveryYear(1, 1, 12, 31, kAllWeekdays, 0, 5);
  s[200].DayStates.fill(9);
  ResolveYear(s, 2024);
  EXPECT_EQ(s[199].DayStates[0], 1);
  EXPECT_EQ(s[200].DayStates[0], 9);
  EXPECT_EQ(Find(s, 2024, 1, 1), -1);
}

TEST(ScheduleResolution, FindCountsAValueJustBelowMidnightAsTheNextDay) {
  // Holiday-only entry for Monday 2024-05-06 (a substitute holiday).
  std::vector<SchItem> s{EveryYear(5, 6, 5, 6, 0, kHolidayBit, 4)};
  const DateValue may6 = EncodeDate(2024, 5, 6);
  struct Case {
    DateValue value;
    int table;
  };
  const Case cases[] = {
      {may6, 4},
      {may6 - 1e-7, 4},         // a hair below midnight
      {may6 + 0.5, 4},          // noon
      {may6 + 0.99999, 4},      // late evening
      {may6 - 0.01, -1},        // 23:45 the day before
      {may6 + 1.0, -1},
  };
  // A value within a hair below midnight counts as the next day, while 0.01 of a day below
  // midnight (about 14 minutes) still counts as May 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FindTableForDate(s, c.value), c.table);
  }
}

}  // namespace
}  // namespace varnel
