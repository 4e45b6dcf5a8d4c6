#include "core/tools/year_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/calendar/area_table.h"
#include "tests/core/tools/programme_builder.h"

namespace varnel {
namespace {

using test::Hms;
using test::kEveryDay;
using test::kWeekdays;
using test::kWeekend;
using test::Programme;

// One table with one step that has a record: nothing to say about it.
Programme& Sound(Programme& p) {
  return p.Step(1, 1, kStepClock, Hms(9, 0), 1).Record(1, 1, 0);
}

struct CheckCase {
  const char* what;
  int year;
  std::function<void(Programme&)> build;
  std::vector<std::string> lines;
};

TEST(YearCheck, FindingsOnHandMadeProgrammes) {
  const CheckCase cases[] = {
      {"nothing to say", 2025,
       [](Programme& p) { Sound(p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1)); },
       {"指摘はありません"}},
      {"the second entry never wins", 2025,
       [](Programme& p) {
         Sound(p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1).EveryYear(1, 1, 12, 31, kWeekdays, 0, 1));
       },
       {"項目 2: 一度も実行されません", "1件の指摘があります"}},
      {"a gap over New Year", 2025,
       [](Programme& p) {
         // The entry from 12/28 runs into the next year: in 2025 it covers
         // 12/28 .. 12/31 only, not the first days of January.
         Sound(p.EveryYear(1, 5, 12, 25, kEveryDay, 0, 1).EveryYear(12, 28, 1, 2, kEveryDay, 0, 1));
       },
       {"2025/01/01～2025/01/04: 時間表なし", "2025/12/26～2025/12/27: 時間表なし", "2件の指摘があります"}},
      {"to the last day of a leap year", 2024,
       [](Programme& p) { Sound(p.EveryYear(1, 1, 12, 30, kEveryDay, 0, 1)); },
       {"2024/12/31～2024/12/31: 時間表なし", "1件の指摘があります"}},
      {"a winner without a table is a day without one", 2025,
       [](Programme& p) {
         Sound(p.EveryYear(3, 20, 3, 20, 0, kHolidayBit, 0).EveryYear(1, 1, 12, 31, kEveryDay, 0, 1));
       },
       {"2025/03/20～2025/03/20: 時間表なし", "1件の指摘があります"}},
      {"no entry at all", 2025, [](Programme& p) { Sound(p); },
       {"2025/01/01～2025/12/31: 時間表なし", "1件の指摘があります"}},
      {"tables without steps", 2025,
       [](Programme& p) {
         Sound(p.EveryYear(1, 1, 12, 31, kWeekdays, 0, 1)
                   .EveryYear(1, 1, 12, 31, kWeekend, 0, 5)
                   .EveryYear(1, 1, 12, 31, kEveryDay, kHolidayBit, 41));
       },
       {"項目 3: 一度も実行されません", "項目 2: 時間表 5 にステップがありません",
        "項目 3: 時間表 41 にステップがありません", "3件の指摘があります"}},
      {"steps without a pattern or without records, in every table", 2025,
       [](Programme& p) {
         Sound(p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1))
             .Step(1, 2, kStepClock, Hms(10, 0), 0)
             .Step(1, 4, kStepSunsetMinus, 600, 7)
             .Step(9, 1, kStepClock, Hms(10, 0), 51);  // a pattern number from a file
       },
       {"時間表 1 ステップ 2: パターンがありません", "時間表 1 ステップ 4: パターン 7 にレコードがありません",
        "時間表 9 ステップ 1: パターンがありません", "3件の指摘があります"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Programme p;
    c.build(p);
    EXPECT_EQ(YearCheckLines(CheckYear(p, c.year, kTokyoArea)), c.lines);
  }
}

TEST(YearCheck, ATableRunOnlyOnHolidaysIsCutOffOnSomeOfThem) {
  // Table 1 runs on holidays: at sunset the lights, an hour later their second
  // record; at 17:45 the next step. In 2025 (東京) the second record falls at
  // or after 17:45 on 1/13, 2/11, 2/23, 2/24, 9/23 and 10/13; on 1/1 and in
  // November the sun sets too early, from 3/20 to 9/15 the 17:45 step comes
  // first. Table 2 runs on the other days and cuts nothing.
  Programme p;
  p.EveryYear(1, 1, 12, 31, 0, kHolidayBit, 1)
      .EveryYear(1, 1, 12, 31, kEveryDay, 0, 2)
      .Step(1, 1, kStepSunsetPlus, 0, 1)
      .Step(1, 2, kStepClock, Hms(17, 45), 2)
      .Step(2, 1, kStepClock, Hms(9, 0), 1)
      .Record(1, 1, 0)
      .Record(1, 2, Hms(1, 0))
      .Record(2, 1, 0);
  EXPECT_EQ(YearCheckLines(CheckYear(p, 2025, kTokyoArea)),
            (std::vector<std::string>{"時間表 1 ステップ 1: パターン 1 の #2 以降が実行されない日があります (6日)",
                                      "1件の指摘があります"}));
}

TEST(YearCheck, CutOffCountsDaysAndNamesTheFirstRecordCutOnAnyOfThem) {
  // Half an hour before sunset, records at 0, 10 and 55 minutes; the next
  // step at 17:00. Sunset (東京, 2025) at or before 17:30 on days 1 .. 53 and
  // 271 .. 365; of those, record 3 still runs from day 320 to day 361 (sunset
  // before 16:35). On days 53 and 271 the sun sets at 17:30 exactly, both
  // steps start together and the earlier tag's pattern is cut off from #1.
  Programme p;
  p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1)
      .Step(1, 1, kStepSunsetMinus, Hms(0, 30), 1)
      .Step(1, 2, kStepClock, Hms(17, 0), 2)
      .Record(1, 1, 0)
      .Record(1, 2, Hms(0, 10))
      .Record(1, 3, Hms(0, 55))
      .Record(2, 1, 0);
  EXPECT_EQ(YearCheckLines(CheckYear(p, 2025, kTokyoArea)),
            (std::vector<std::string>{"時間表 1 ステップ 1: パターン 1 の #1 以降が実行されない日があります (106日)",
                                      "1件の指摘があります"}));
  // 大阪 sets later: fewer days.
  EXPECT_NE(YearCheckLines(CheckYear(p, 2025, 27)), YearCheckLines(CheckYear(p, 2025, kTokyoArea)));
}

TEST(YearCheck, AnEmptyEntryEndsTheScheduleForEveryFinding) {
  Programme p;
  Sound(p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1));
  p.data().Schedule[2] = p.data().Schedule[0];
  p.data().Schedule[2].TableNo = 20;  // behind the empty entry 2: neither checked nor counted
  EXPECT_EQ(YearCheckLines(CheckYear(p, 2025, kTokyoArea)), std::vector<std::string>{"指摘はありません"});
}

}  // namespace
}  // namespace varnel
