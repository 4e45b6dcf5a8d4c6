/*
 * Checks the overlap check on the schedule list. For each day of a year with two or more applying
 * entries, OverlapLines appends a line naming them one-based in list order, and returns the list's
 * total size. CheckOverlaps runs it over a range of years, then resolves the shown year again. The
 * year-list helpers give the candidate years and keep first no later than last.
 */
#include "core/tools/overlap_lines.h"
#include "core/data/schedule_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/calendar_rules.h"
#include "core/calendar/schedule_resolution.h"
#include "core/common/date_value.h"

namespace varnel {
namespace {

// Bit 0 is Sunday, as the 2025/01/05(日) line shows; 0x7F sets all seven days.
constexpr uint32_t kEveryDay = 0x7F;
constexpr uint32_t kSundays = 0x01;

SchItem Dated(int y0, int m0, int d0, int y1, int m1, int d1, uint32_t weekdays,
              uint32_t holidays = 0) {
  SchItem item;
  item.Kind = kSchDated;
  SetSchDates(item, {y0, m0, d0}, {y1, m1, d1});
  item.WeekdayMask = weekdays;
  item.HolidayMask = holidays;
  item.TableNo = 0;
  return item;
}

SchItem EveryYear(int m0, int d0, int m1, int d1, uint32_t weekdays) {
  // Built as a dated entry in 2000, then given the every-year kind and zero years.
  SchItem item = Dated(2000, m0, d0, 2000, m1, d1, weekdays);
  item.Kind = kSchEveryYear;
  item.StartYear = 0;
  item.EndYear = 0;
  return item;
}

using Schedule = std::array<SchItem, kSchItemCount>;

std::unique_ptr<Schedule> MakeSchedule(const std::vector<SchItem>& items) {
  auto s = std::make_unique<Schedule>();
  for (size_t i = 0; i < items.size(); ++i) (*s)[i] = items[i];
  return s;
}

TEST(OverlapLines, DaysWithTwoOrMoreApplyingEntries) {
  struct Case {
    const char* name;
    std::vector<SchItem> items;
    bool include_every_year;
    std::vector<std::string> lines;
  };
  // In the third case the second entry applies only on Sundays and holidays. It overlaps on 5
  // January, a Sunday, and on 1 January through its holiday bit.
  const Case cases[] = {
      {"a dated and an every-year entry, every-year entries included",
       {Dated(2025, 1, 1, 2025, 1, 3, kEveryDay), EveryYear(1, 2, 1, 2, kEveryDay)},
       true,
       {"2025/01/02(木)  1 2"}},
      {"the same without every-year entries",
       {Dated(2025, 1, 1, 2025, 1, 3, kEveryDay), EveryYear(1, 2, 1, 2, kEveryDay)},
       false,
       {}},
      {"an entry in range whose day flags do not match adds nothing",
       {Dated(2025, 1, 1, 2025, 1, 10, kEveryDay), Dated(2025, 1, 1, 2025, 1, 10, kSundays, kHolidayBit)},
       true,
       {"2025/01/01(水)  1 2", "2025/01/05(日)  1 2"}},
      {"three entries on one day, in list order",
       {Dated(2025, 3, 3, 2025, 3, 3, kEveryDay), EveryYear(3, 1, 3, 31, kEveryDay),
        Dated(2025, 3, 1, 2025, 3, 5, kEveryDay)},
       true,
       {"2025/03/01(土)  2 3", "2025/03/02(日)  2 3", "2025/03/03(月)  1 2 3",
        "2025/03/04(火)  2 3", "2025/03/05(水)  2 3"}},
      {"a single entry never overlaps itself",
       {Dated(2025, 1, 1, 2025, 12, 31, kEveryDay)},
       true,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto schedule = MakeSchedule(c.items);
    std::vector<std::string> lines;
    // The list starts empty, so the returned count equals the number of lines.
    EXPECT_EQ(OverlapLines(*schedule, 2025, lines, c.include_every_year), static_cast<int>(c.lines.size()));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(OverlapLines, AppendsToTheListAndCountsAllItsLines) {
  auto schedule = MakeSchedule({EveryYear(5, 5, 5, 5, kEveryDay), EveryYear(5, 5, 5, 5, kEveryDay)});
  std::vector<std::string> lines = {"earlier"};
  EXPECT_EQ(OverlapLines(*schedule, 2025, lines, true), 2);
  EXPECT_EQ(lines.back(), "2025/05/05(月)  1 2");
}

TEST(OverlapLines, EntriesAfterTheFirstEmptyOneDoNotTakePart) {
  // The slot after the gap holds day states of an earlier year that the
  // resolution no longer writes.
  auto schedule = MakeSchedule({Dated(2025, 1, 1, 2025, 12, 31, kEveryDay), SchItem{},
                                Dated(2025, 1, 1, 2025, 12, 31, kEveryDay)});
  (*schedule)[2].DayStates.fill(kDayApplies);
  // Entry 3's stale day states would overlap entry 1 every day. The count is still 0 because the
  // walk stops at the empty entry 2.
  std::vector<std::string> lines;
  EXPECT_EQ(OverlapLines(*schedule, 2025, lines, true), 0);
}

TEST(CheckOverlaps, YearsInTurnThenTheShownYearAgain) {
  auto schedule = MakeSchedule({Dated(2024, 6, 1, 2026, 6, 1, kEveryDay), EveryYear(6, 1, 6, 1, kEveryDay)});
  // The years 2024 to 2026 are checked in turn, then 2030 is resolved again.
  const ToolResult r = CheckOverlaps(*schedule, 2024, 2026, true, 2030);
  EXPECT_EQ(r.Lines, (std::vector<std::string>{"2024/06/01(土)  1 2", "2025/06/01(日)  1 2",
                                               "2026/06/01(月)  1 2"}));
  EXPECT_EQ(r.Status, "3箇所の重複があります");
  EXPECT_TRUE(r.Found);
  // Day states are 2030's again: the dated entry is over, the every-year one runs on June 1.
  const int june1 = DayOfYear(2030, 6, 1) - 1;
  EXPECT_EQ((*schedule)[0].DayStates[june1], kDayOutside);
  EXPECT_EQ((*schedule)[1].DayStates[june1], kDayApplies);
}

TEST(CheckOverlaps, NothingFound) {
  struct Case {
    const char* name;
    int first, last;
  };
  // A last year before the first checks no year, so nothing is found.
  const Case cases[] = {{"no overlap in the range", 2027, 2028}, {"the last year before the first", 2025, 2024}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto schedule = MakeSchedule({Dated(2025, 1, 1, 2026, 12, 31, kEveryDay), EveryYear(1, 1, 12, 31, kEveryDay)});
    const ToolResult r = CheckOverlaps(*schedule, c.first, c.last, true, 2025);
    EXPECT_TRUE(r.Lines.empty());
    EXPECT_EQ(r.Status, "重複はありません");
    EXPECT_FALSE(r.Found);
  }
}

TEST(OverlapYearLists, BothStartTwoYearsBeforeTheShownYear) {
  const auto first = OverlapFirstYears(2025);
  const auto last = OverlapLastYears(2025);
  ASSERT_EQ(first.size(), 12u);
  ASSERT_EQ(last.size(), 22u);
  EXPECT_EQ(first.front(), 2023);
  EXPECT_EQ(first.back(), 2034);
  EXPECT_EQ(last.front(), 2023);
  EXPECT_EQ(last.back(), 2044);
}

TEST(OverlapYearLists, TheOtherListFollowsSoTheRangeNeverRunsBackwards) {
  struct Case {
    int first, last;
    int last_after_first_changed, first_after_last_changed;
  };
  // Cases are list indices. Moving first past last raises last to it, so (5,3) gives last 5.
  // Moving last below first lowers first to it, so (5,3) gives first 3. Ordered or equal indices
  // stay as they are.
  const Case cases[] = {{5, 3, 5, 3}, {3, 5, 5, 3}, {4, 4, 4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.last);
    EXPECT_EQ(LastIndexAfterFirstChanged(c.first, c.last), c.last_after_first_changed);
    EXPECT_EQ(FirstIndexAfterLastChanged(c.first, c.last), c.first_after_last_changed);
  }
}

}  // namespace
}  // namespace varnel
