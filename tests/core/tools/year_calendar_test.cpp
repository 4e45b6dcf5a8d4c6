#include "core/tools/year_calendar.h"

#include <gtest/gtest.h>

#include <set>

#include "core/common/calendar_rules.h"
#include "core/calendar/holiday_calendar.h"
#include "tests/core/tools/programme_builder.h"

namespace varnel {
namespace {

using test::kEveryDay;
using test::kWeekdays;
using test::Programme;

// Entry 1 wraps (its end lies before its start) and so never wins; entry 2
// runs table 1 on weekdays; entry 3 table 2 on every day; entry 4 would run
// table 3 in March but entry 3 always comes first.
Programme FourEntries() {
  Programme p;
  p.Dated(2025, 6, 1, 2025, 3, 1, kEveryDay, 0, 4)
      .EveryYear(1, 1, 12, 31, kWeekdays, 0, 1)
      .EveryYear(1, 1, 12, 31, kEveryDay, 0, 2)
      .EveryYear(3, 1, 3, 31, kEveryDay, 0, 3)
      .Step(1, 1, kStepClock, test::Hms(8, 0), 1, "平日")
      .Step(2, 1, kStepUnset, 0, 0, "使われない行")
      .Step(2, 2, kStepClock, test::Hms(9, 0), 1)
      .Step(3, 1, kStepClock, test::Hms(9, 0), 1, "三月");
  return p;
}

const CalendarDay& Day(const YearCalendar& cal, int m, int d) {
  return cal.days[DayOfYear(cal.year, m, d) - 1];
}

TEST(YearCalendar, EachDayHasItsWinnerTableAndApplyingEntriesWinnerFirst) {
  const Programme p = FourEntries();
  const YearCalendar cal = BuildYearCalendar(p, 2025);
  ASSERT_EQ(cal.days.size(), 365u);
  struct Case {
    int m, d;
    int entry, table;
    std::vector<int> applying;
  };
  const Case cases[] = {
      {1, 6, 1, 0, {1, 0, 2}},      // Monday: the wrapping entry applies but does not win
      {3, 1, 2, 1, {2, 0, 3}},      // Saturday: the winner comes before earlier entries
      {3, 3, 1, 0, {1, 2, 3}},      // Monday in March
      {4, 5, 2, 1, {2}},            // Saturday outside both ranges of entry 1
      {12, 31, 1, 0, {1, 0, 2}},    // Wednesday, inside the second part of entry 1's range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + "/" + std::to_string(c.d));
    const CalendarDay& day = Day(cal, c.m, c.d);
    EXPECT_EQ(day.entry, c.entry);
    EXPECT_EQ(day.table, c.table);
    EXPECT_EQ(day.applying, c.applying);
  }
}

TEST(YearCalendar, LegendListsTheTablesThatRunWithTheirFirstStepsComment) {
  const YearCalendar cal = BuildYearCalendar(FourEntries(), 2025);
  ASSERT_EQ(cal.legend.size(), 2u);  // tables 3 and 4 never run
  EXPECT_EQ(LegendText(cal.legend[0]), "時間表 1  平日");
  EXPECT_EQ(LegendText(cal.legend[1]), "時間表 2");  // the unset row 1 is not its first step
  EXPECT_EQ(cal.legend[0].colour, TableColour(0));
}

TEST(YearCalendar, HolidaysAndTheirNeighbours) {
  const YearCalendar cal = BuildYearCalendar(Programme(), 2025);
  struct Case {
    int m, d;
    int relation;
    const char* holiday;
  };
  const Case cases[] = {
      {5, 2, kRelationDayBefore, ""},  {5, 3, kRelationHoliday, "憲法記念日"},
      {5, 6, kRelationHoliday, "振替え休日"}, {5, 7, kRelationDayAfter, ""},
      {12, 31, kRelationDayBefore, ""}, {6, 18, kRelationNone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + "/" + std::to_string(c.d));
    EXPECT_EQ(Day(cal, c.m, c.d).relation, c.relation);
    EXPECT_EQ(Day(cal, c.m, c.d).holiday, c.holiday);
    EXPECT_EQ(Day(cal, c.m, c.d).table, -1);
  }
}

TEST(YearCalendar, TipNamesTheDayAndEveryApplyingEntry) {
  const Programme p = FourEntries();
  const YearCalendar cal = BuildYearCalendar(p, 2025);
  EXPECT_EQ(CalendarDayTip(Day(cal, 3, 1), p),
            "2025/03/01(土)\n▶ 項目 3: 時間表 2\n　 項目 1: 時間表 4\n　 項目 4: 時間表 3");
  const YearCalendar empty = BuildYearCalendar(Programme(), 2025);
  EXPECT_EQ(CalendarDayTip(Day(empty, 5, 5), p), "2025/05/05(月) こどもの日\n適用される項目はありません");
  EXPECT_EQ(CalendarDayTip(Day(empty, 5, 2), p), "2025/05/02(金) 祝日の前日\n適用される項目はありません");
  EXPECT_EQ(CalendarDayTip(Day(empty, 5, 7), p), "2025/05/07(水) 祝日の翌日\n適用される項目はありません");

  Programme none;
  none.EveryYear(1, 1, 12, 31, kEveryDay, 0, 0);
  EXPECT_EQ(CalendarDayTip(Day(BuildYearCalendar(none, 2025), 6, 2), none),
            "2025/06/02(月)\n▶ 項目 1: 時間表なし");
}

TEST(YearCalendar, LeavesTheSchedulePagesDayStatesAlone) {
  Programme p = FourEntries();
  p.data().Schedule[1].DayStates.fill(7);
  BuildYearCalendar(p, 2024);
  EXPECT_EQ(p.data().Schedule[1].DayStates[100], 7);
}

TEST(YearCalendar, EveryTableHasItsOwnColourAndNoneIsGrey) {
  std::set<uint32_t> colours;
  for (int t = 0; t < kTableCount; ++t) colours.insert(TableColour(t));
  EXPECT_EQ(colours.size(), static_cast<size_t>(kTableCount));
  EXPECT_EQ(colours.count(kNoTableColour), 0u);
  EXPECT_EQ(TableColour(-1), kNoTableColour);
  EXPECT_EQ(TableColour(kTableCount), kNoTableColour);  // a number no table has, from a file
}

TEST(YearCalendar, LeapYearHas366Days) {
  const YearCalendar cal = BuildYearCalendar(FourEntries(), 2024);
  ASSERT_EQ(cal.days.size(), 366u);
  EXPECT_EQ(cal.days.back().month, 12);
  EXPECT_EQ(cal.days.back().day, 31);
  EXPECT_EQ(Day(cal, 2, 29).weekday, 4);  // Thursday
}

}  // namespace
}  // namespace varnel
