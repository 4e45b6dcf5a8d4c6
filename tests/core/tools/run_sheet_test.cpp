/*
 * Checks the run sheet built for one day of a hand-made programme. BuildRunSheet picks the day's
 * table and the area's sunrise and sunset, and RunSheetLines or RunSheetCsvLines turn the result
 * into a heading followed by one row per step or record, in start order. Each test builds a
 * Programme, passes it wherever device data is expected through its conversion operator, and
 * compares the whole output. The marks tested are 翌日 for rows past midnight and 実行されない for records
 * that a later step starting earlier cuts off.
 */
#include "core/tools/run_sheet.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/calendar/area_table.h"
#include "tests/core/tools/programme_builder.h"

namespace varnel {
namespace {

using test::Hms;
using test::kEveryDay;
using test::Programme;

// Passes the date as EncodeDate's value; the area defaults to Tokyo, which every expected sunrise
// and sunset in this file assumes.
std::vector<std::string> Lines(const Programme& p, int y, int m, int d, int area = kTokyoArea) {
  return RunSheetLines(p, BuildRunSheet(p, EncodeDate(y, m, d), area));
}

// Table 1 on every day: half an hour before sunset the lights (pattern 1),
// at 17:00 the chime (pattern 2).
Programme SunsetAndChime() {
  Programme p;
  // Entry 1 covers the whole year on every day, so table 1 runs whatever date a test picks. Record
  // times are offsets from their step's start: record 3 at 0:55 after a 16:08 start lands at
  // 17:03.
  p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1)
      .Step(1, 1, kStepSunsetMinus, Hms(0, 30), 1, "夕方")
      .Step(1, 2, kStepClock, Hms(17, 0), 2)
      .Record(1, 1, 0, kTargetContact, "点灯")
      .Params(1, 1, {1})
      .Record(1, 2, Hms(0, 10), kTargetSer1, "放送")
      .Params(1, 2, {3, 'P', '1', 0x0D})
      .Record(1, 3, Hms(0, 55), kTargetContact, "消灯")
      .Params(1, 3, {2})
      .Record(2, 1, 0, kTargetSer2);
  return p;
}

TEST(RunSheet, SunsetStepWhosePatternRunsPastTheNextClockStep) {
  // 2025/01/01, 東京: sunset 16:38, the lights at 16:08, their third record
  // would fall at 17:03, after the chime at 17:00.
  EXPECT_EQ(Lines(SunsetAndChime(), 2025, 1, 1),
            (std::vector<std::string>{
                "2025/01/01(水)\t時間表 1\t日出 06:50\t日没 16:38\t東京",
                "16:08:00\tステップ1\tパターン1\t#1\t接点出力\tO_______________\t点灯\t",
                "16:18:00\tステップ1\tパターン1\t#2\tシリアル1送出\t\"P1\",0x0D\t放送\t",
                "17:00:00\tステップ2\tパターン2\t#1\tシリアル2送出\t\t\t",
                "17:03:00\tステップ1\tパターン1\t#3\t接点出力\tX_______________\t消灯\t実行されない",
            }));
  // 2025/06/21: sunset 19:00, so the chime comes first and nothing is cut off.
  EXPECT_EQ(Lines(SunsetAndChime(), 2025, 6, 21),
            (std::vector<std::string>{
                "2025/06/21(土)\t時間表 1\t日出 04:25\t日没 19:00\t東京",
                "17:00:00\tステップ2\tパターン2\t#1\tシリアル2送出\t\t\t",
                "18:30:00\tステップ1\tパターン1\t#1\t接点出力\tO_______________\t点灯\t",
                "18:40:00\tステップ1\tパターン1\t#2\tシリアル1送出\t\"P1\",0x0D\t放送\t",
                "19:25:00\tステップ1\tパターン1\t#3\t接点出力\tX_______________\t消灯\t",
            }));
}

// One case of the table-driven test: a label for SCOPED_TRACE, the steps and records added on top
// of the shared every-day entry, and the rows expected after the heading line.
struct SheetCase {
  const char* what;
  std::function<void(Programme&)> build;
  std::vector<std::string> rows;  // without the heading
};

TEST(RunSheet, RowsInTimeOrderWithTheirMarks) {
  const SheetCase cases[] = {
      {"records past midnight run into the next day",
       [](Programme& p) {
         // Pattern 1 starts at 23:50, so records at 0:10 and 0:20 fall at 24:00 and 24:10. Times
         // keep counting past 24 hours rather than wrapping, and those rows carry 翌日.
         p.Step(1, 1, kStepClock, Hms(23, 50), 1).Record(1, 1, 0).Record(1, 2, Hms(0, 10)).Record(1, 3, Hms(0, 20));
       },
       {"23:50:00\tステップ1\tパターン1\t#1\t接点出力\t________________\t\t",
        "24:00:00\tステップ1\tパターン1\t#2\t接点出力\t________________\t\t翌日",
        "24:10:00\tステップ1\tパターン1\t#3\t接点出力\t________________\t\t翌日"}},
      {"a cut-off record past midnight never runs",
       [](Programme& p) {
         // Step 2 has no pattern but starts at 24:08, before record 2's 24:10, so that record is
         // marked as not run even though it lies in the next day.
         p.Step(1, 1, kStepClock, Hms(23, 50), 1)
             .Step(1, 2, kStepSunsetPlus, Hms(7, 30), 0)  // 16:38 + 7:30 = 24:08
             .Record(1, 1, 0)
             .Record(1, 2, Hms(0, 20));
       },
       {"23:50:00\tステップ1\tパターン1\t#1\t接点出力\t________________\t\t",
        "24:08:00\tステップ2\t-",
        "24:10:00\tステップ1\tパターン1\t#2\t接点出力\t________________\t\t実行されない"}},
      {"steps listed alone: no pattern, or a pattern without records",
       [](Programme& p) {
         // Rows 1 and 2 stay unset. Step 3 has pattern 0, shown as '-', and step 4 names pattern
         // 9, which has no records, so each gives one row without record fields.
         p.Step(1, 3, kStepClock, Hms(6, 0), 0).Step(1, 4, kStepClock, Hms(7, 0), 9);
       },
       {"06:00:00\tステップ3\t-", "07:00:00\tステップ4\tパターン9"}},
      {"rows in start order, not in row order",
       [](Programme& p) {
         p.Step(1, 1, kStepClock, Hms(9, 0), 1).Step(1, 2, kStepClock, Hms(8, 0), 0).Record(1, 1, 0);
       },
       {"08:00:00\tステップ2\t-", "09:00:00\tステップ1\tパターン1\t#1\t接点出力\t________________\t\t"}},
      {"two steps at the same time: the first by tag is cut off at once, ties by step then record",
       [](Programme& p) {
         // Both steps start at 08:00. The expected rows show step 1's pattern cut off from its
         // first record, and equal times ordered by step, then by record.
         p.Step(1, 1, kStepClock, Hms(8, 0), 1)
             .Step(1, 2, kStepClock, Hms(8, 0), 2)
             .Record(1, 1, 0)
             .Record(1, 2, 0)
             .Record(2, 1, 0);
       },
       {"08:00:00\tステップ1\tパターン1\t#1\t接点出力\t________________\t\t実行されない",
        "08:00:00\tステップ1\tパターン1\t#2\t接点出力\t________________\t\t実行されない",
        "08:00:00\tステップ2\tパターン2\t#1\t接点出力\t________________\t\t"}},
      {"a sunrise offset reaching back before midnight",
       [](Programme& p) { p.Step(1, 1, kStepSunriseMinus, Hms(7, 0), 0); },  // 06:50 - 7:00
       {"-00:10:00\tステップ1\t-"}},
      {"a comment keeps to its field",
       [](Programme& p) { p.Step(1, 1, kStepClock, Hms(12, 0), 1).Record(1, 1, 0, kTargetContact, "a\tb\r\nc"); },
       {"12:00:00\tステップ1\tパターン1\t#1\t接点出力\t________________\ta b  c\t"}},
      {"records behind an empty slot are not on the device",
       [](Programme& p) { p.Step(1, 1, kStepClock, Hms(12, 0), 1).Record(1, 1, 0).Record(1, 3, 60); },
       {"12:00:00\tステップ1\tパターン1\t#1\t接点出力\t________________\t\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Programme p;
    p.EveryYear(1, 1, 12, 31, kEveryDay, 0, 1);
    c.build(p);
    // Every case uses 2025/01/01 in Tokyo, so the heading is the same each time and only the rows
    // after it differ.
    std::vector<std::string> expected{"2025/01/01(水)\t時間表 1\t日出 06:50\t日没 16:38\t東京"};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(Lines(p, 2025, 1, 1), expected);
  }
}

TEST(RunSheet, HeadingAloneWithoutATable) {
  Programme p = SunsetAndChime();
  // 2025/01/04 is a Saturday, so entry 1 no longer applies and only the heading with 時間表なし is
  // left.
  p.data().Schedule[0].WeekdayMask = 0x3e;  // weekdays only
  EXPECT_EQ(Lines(p, 2025, 1, 4), std::vector<std::string>{"2025/01/04(土)\t時間表なし"});
  p.data().Schedule[0].WeekdayMask = kEveryDay;
  // TableNo is 0-based, so 40 is shown as 時間表 41; the heading still names that table.
  p.data().Schedule[0].TableNo = 40;  // from a file: a table the device does not have
  // Area 27 is shown as 大阪, with its own sunrise and sunset in the heading.
  EXPECT_EQ(Lines(p, 2025, 1, 4, 27), std::vector<std::string>{"2025/01/04(土)\t時間表 41\t日出 07:05\t日没 17:00\t大阪"});
}

TEST(RunSheet, CsvQuotesEveryFieldAndDoublesQuotes) {
  const Programme p = SunsetAndChime();
  const auto csv = RunSheetCsvLines(p, BuildRunSheet(p, EncodeDate(2025, 1, 1), kTokyoArea));
  // Five lines: the heading and the four rows of the 2025/01/01 sheet.
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_EQ(csv[0], R"x("2025/01/01(水)","時間表 1","日出 06:50","日没 16:38","東京")x");
  // Each field is wrapped in double quotes and each inner quote doubled, so the serial text
  // "P1",0x0D becomes """P1"",0x0D".
  EXPECT_EQ(csv[2], R"x("16:18:00","ステップ1","パターン1","#2","シリアル1送出","""P1"",0x0D","放送","")x");
}

}  // namespace
}  // namespace varnel
