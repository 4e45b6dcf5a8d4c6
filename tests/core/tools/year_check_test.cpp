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
       {"エントリ 2: 一度も実行されません", "1件の指摘があります"}},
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
       {"エントリ 3: 一度も実行されません", "エントリ 2: 時間表 5 にステップがありません",
        "エントリ 3: 時間表 41 にステップがありません", "3件の指摘があります"}},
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

TEST(YearCheck, AnEmptyEntryEndsTheScheduleForEveryFinding) {
  Programme p;
  Sound(p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1));
  p.data().Schedule[2] = p.data().Schedule[0];
  p.data().Schedule[2].TableNo = 20;  // behind the empty entry 2: neither checked nor counted
  EXPECT_EQ(YearCheckLines(CheckYear(p, 2025, kTokyoArea)), std::vector<std::string>{"指摘はありません"});
}

}  // namespace
}  // namespace varnel
