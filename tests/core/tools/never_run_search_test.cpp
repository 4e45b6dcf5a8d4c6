/*
 * Checks the never-run search report for one day of one table. It starts with a header of the date
 * and the area's sunrise and sunset. Then comes one line per step whose pattern is cut off by the
 * next step, with the row, start, one-based pattern and first record not run. A status line gives
 * the count.
 */
#include "core/tools/never_run_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calendar/area_table.h"

namespace varnel {
namespace {

// Fills one row of table 0; SetRecords gives contact targets to a pattern's first records at the
// given offsets.
void SetStep(DeviceData& data, int row, uint8_t kind, int32_t time, int16_t pattern) {
  TblStep& s = data.Tables[0].Steps[row];
  s.Kind = kind;
  s.Time = time;
  s.PatternNo = pattern;
}

void SetRecords(DeviceData& data, int pattern, const std::vector<int32_t>& times) {
  for (size_t r = 0; r < times.size(); ++r) {
    data.Patterns[pattern].Records[r].Target = kTargetContact;
    data.Patterns[pattern].Records[r].Time = times[r];
  }
}

const DateValue kNewYear2025 = EncodeDate(2025, 1, 1);
const std::string kHeader = "2025/01/01(水)  日出 06:50  日没 16:38";

TEST(NeverRunSearch, HeaderLinesAndStatus) {
  auto data = std::make_unique<DeviceData>();
  SetStep(*data, 0, kStepClock, 6 * 3600, 0);
  // The 06:20 step cuts pattern 1's record at 1800 s (06:30). Row 100 at 06:30 then cuts pattern
  // 50's record at 600 s, which falls exactly on its start. Records count from one, so index 1 is
  // # 2.
  SetStep(*data, 1, kStepClock, 6 * 3600 + 1200, 49);
  SetStep(*data, 99, kStepClock, 6 * 3600 + 1800, -1);
  SetRecords(*data, 0, {0, 1800, 3600});
  SetRecords(*data, 49, {0, 600});
  const ToolResult r = NeverRunSearch(*data, 0, kTokyoArea, kNewYear2025);
  EXPECT_EQ(r.Lines, (std::vector<std::string>{kHeader,
                                               "#  1 06:00:00: パターン 1 - # 2 以降は実行されません",
                                               "#  2 06:20:00: パターン50 - # 2 以降は実行されません"}));
  EXPECT_EQ(r.Status, "2箇所で実行されないパターン・ステップがあります");
  EXPECT_TRUE(r.Found);
}

TEST(NeverRunSearch, RowNumbersCountFromTheTopOfTheTable) {
  auto data = std::make_unique<DeviceData>();
  // Row 99 starts at 100 s, before row 0, and is shown as #100.
  SetStep(*data, 99, kStepClock, 100, 0);
  SetStep(*data, 0, kStepClock, 200, -1);
  SetRecords(*data, 0, {100});
  const ToolResult r = NeverRunSearch(*data, 0, kTokyoArea, kNewYear2025);
  ASSERT_EQ(r.Lines.size(), 2u);
  EXPECT_EQ(r.Lines[1], "#100 00:01:40: パターン 1 - # 1 以降は実行されません");
}

TEST(NeverRunSearch, NothingCutOff) {
  struct Case {
    const char* name;
    int steps;
  };
  for (const Case& c : {Case{"an empty table", 0}, Case{"a single step", 1}, Case{"steps far apart", 2}}) {
    SCOPED_TRACE(c.name);
    auto data = std::make_unique<DeviceData>();
    SetRecords(*data, 0, {0, 5999});
    // With steps 10 hours apart, a pattern lasting 5999 s ends long before the next step starts.
    for (int i = 0; i < c.steps; ++i) SetStep(*data, i, kStepClock, i * 36000, 0);
    const ToolResult r = NeverRunSearch(*data, 0, kTokyoArea, kNewYear2025);
    EXPECT_EQ(r.Lines, std::vector<std::string>{kHeader});
    EXPECT_EQ(r.Status, "実行されないパターン・ステップはありません");
    EXPECT_FALSE(r.Found);
  }
}

TEST(ToolResultText, EveryLineEndsWithALineBreak) {
  EXPECT_EQ(ToolResultText({"a", "b"}), "a\nb\n");
  EXPECT_EQ(ToolResultText({}), "");
}

}  // namespace
}  // namespace varnel
