/*
 * Checks RunDay, which lays out one day of a table. Each step takes its start from the clock or
 * from sunrise or sunset with an offset. Steps are put in run order, and for each one RunDay notes
 * the first record at or after the next step's start, or kNoCut. The helpers build table 0 and its
 * patterns from short specs and reduce the result to row, start and first cut.
 */
#include "core/tools/never_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calendar/area_table.h"
#include "core/common/date_value.h"

namespace varnel {
namespace {

constexpr int32_t kSunrise = 6 * 3600;  // 06:00
constexpr int32_t kSunset = 18 * 3600;  // 18:00

struct StepSpec {
  uint8_t kind;
  int32_t time;
  int16_t pattern;
  int32_t tag = -1;  // -1: keep the slot's own tag
};

// Table 0 filled from the top with `steps`; pattern p holds records at the
// offsets patterns[p].
std::unique_ptr<DeviceData> MakeData(const std::vector<StepSpec>& steps,
                                     const std::vector<std::vector<int32_t>>& patterns) {
  auto data = std::make_unique<DeviceData>();
  for (size_t i = 0; i < steps.size(); ++i) {
    TblStep& s = data->Tables[0].Steps[i];
    s.Kind = steps[i].kind;
    s.Time = steps[i].time;
    s.PatternNo = steps[i].pattern;
    // Tags are written only when given, so the tie cases can set the order of steps with equal
    // starts.
    if (steps[i].tag >= 0) s.Tag = steps[i].tag;
  }
  for (size_t p = 0; p < patterns.size(); ++p) {
    for (size_t r = 0; r < patterns[p].size(); ++r) {
      data->Patterns[p].Records[r].Target = kTargetContact;
      data->Patterns[p].Records[r].Time = patterns[p][r];
    }
  }
  return data;
}

struct Expected {
  int row;
  int32_t start;  // -1: no start
  int first_cut;
};

std::vector<Expected> Summary(const DayRun& run) {
  std::vector<Expected> out;
  // A step without a start is kept with start -1 so it still takes part in the comparison.
  for (const auto& s : run.Steps) out.push_back({s.Row, s.HasStart ? s.Start : -1, s.FirstCut});
  return out;
}

// Equality and PrintTo let gtest compare Expected lists and print them on failure.
bool operator==(const Expected& a, const Expected& b) {
  return a.row == b.row && a.start == b.start && a.first_cut == b.first_cut;
}

void PrintTo(const Expected& e, std::ostream* os) {
  *os << "{row " << e.row << ", start " << e.start << ", cut " << e.first_cut << "}";
}

constexpr int32_t h6 = 6 * 3600;

TEST(NeverRun, StepsInRunOrderWithTheirFirstCutRecord) {
  struct Case {
    const char* name;
    std::vector<StepSpec> steps;
    std::vector<std::vector<int32_t>> patterns;
    std::vector<Expected> expected;
  };
  // Worked example: the 06:00 step runs records at 06:00, 06:30 and 07:00. The next step starts at
  // 06:20, so record index 1 at 1800 s is the first cut.
  const Case cases[] = {
      {"the worked example: 06:00 with records at 0, 30 and 60 minutes, next step at 06:20",
       {{kStepClock, h6, 0}, {kStepClock, h6 + 1200, -1}},
       {{0, 1800, 3600}},
       {{0, h6, 1}, {1, h6 + 1200, kNoCut}}},
      // A cut-off last record was never reported before: the walk stopped
      // one record short.
      {"only the last record falls after the next start",
       {{kStepClock, h6, 0}, {kStepClock, h6 + 1200, -1}},
       {{0, 600, 1800}},
       {{0, h6, 2}, {1, h6 + 1200, kNoCut}}},
      {"a pattern of a single record is examined too",
       {{kStepClock, h6, 0}, {kStepClock, h6 + 1200, -1}},
       {{1800}},
       {{0, h6, 0}, {1, h6 + 1200, kNoCut}}},
      {"a record exactly at the next start is cut off",
       {{kStepClock, h6, 0}, {kStepClock, h6 + 600, -1}},
       {{0, 599, 600}},
       {{0, h6, 2}, {1, h6 + 600, kNoCut}}},
      {"the whole pattern runs before the next step",
       {{kStepClock, h6, 0}, {kStepClock, h6 + 600, -1}},
       {{0, 599}},
       {{0, h6, kNoCut}, {1, h6 + 600, kNoCut}}},
      {"rows out of order run by start",
       {{kStepClock, h6 + 600, 0}, {kStepClock, h6, 0}},
       {{0, 900}},
       {{1, h6, 1}, {0, h6 + 600, kNoCut}}},
      // Steps that start together run in the order the device holds them,
      // the order a send leaves them in.
      {"the same start: the step sent first runs first and is cut from its first record",
       {{kStepClock, h6, 1, 7}, {kStepClock, h6, 0, 3}},
       {{0, 60}, {0, 60}},
       {{1, h6, 0}, {0, h6, kNoCut}}},
      {"the same start and tag: the upper row first",
       {{kStepClock, h6, 0, 5}, {kStepClock, h6, 1, 5}},
       {{0}, {0}},
       {{0, h6, 0}, {1, h6, kNoCut}}},
      {"the same start, a sunrise step and a clock step: the sunrise step is sent first",
       {{kStepClock, h6, 0, 0}, {kStepSunrisePlus, 0, 1, 1}},
       {{0, 60}, {0, 60}},
       {{1, h6, 0}, {0, h6, kNoCut}}},
      {"a step without a pattern gives no cut",
       {{kStepClock, h6, -1}, {kStepClock, h6 + 1, 0}},
       {{0, 5}},
       {{0, h6, kNoCut}, {1, h6 + 1, kNoCut}}},
      {"the last step of the day is never cut",
       {{kStepClock, 86000, 0}},
       {{0, 5999}},
       {{0, 86000, kNoCut}}},
      {"an unknown kind sorts first without a start, and is no neighbour",
       {{kStepClock, h6, 0}, {7, h6, 0}},
       {{0, 9000}},
       {{1, -1, kNoCut}, {0, h6, kNoCut}}},
      {"sun steps take the sun times",
       {{kStepSunsetMinus, 600, -1}, {kStepSunrisePlus, 60, 0}, {kStepSunriseMinus, 60, 0},
        {kStepSunsetPlus, 0, -1}},
       {{0, 120, 200}},
       {{2, kSunrise - 60, 1}, {1, kSunrise + 60, kNoCut}, {0, kSunset - 600, kNoCut},
        {3, kSunset, kNoCut}}},
      // A key past 99999 sorts behind the unset steps: one of them takes the
      // late step's place in the run, without a start.
      {"a sun offset past 99999 lets an unset step into the run",
       {{kStepClock, h6, 0}, {kStepSunsetPlus, 86000, -1}},
       {{0, 5999}},
       {{0, h6, kNoCut}, {2, -1, kNoCut}}},
  };
  // In the sun case row 2 starts at 05:59 and row 1 at 06:01, 120 s later, so row 2's record at
  // 120 s is its first cut.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = MakeData(c.steps, c.patterns);
    // Sunrise and sunset are passed in directly here; the area-and-date form is checked below.
    EXPECT_EQ(Summary(RunDay(*data, 0, kSunrise, kSunset)), c.expected);
  }
}

TEST(NeverRun, RecordsWalkedStopAtTheFirstEmptyOne) {
  auto data = MakeData({{kStepClock, h6, 0}, {kStepClock, h6 + 100, -1}}, {{0, 10, 20, 200}});
  data->Patterns[0].Records[2].Target = kTargetEmpty;  // 20 s: the device gets only 0 and 10
  const DayRun run = RunDay(*data, 0, kSunrise, kSunset);
  ASSERT_EQ(run.Steps.size(), 2u);
  // The walk stops at the empty record, so the record at 200 s is never counted. It cannot be cut,
  // though it lies past the next start at 100 s.
  EXPECT_EQ(run.Steps[0].RecordCount, 2);
  EXPECT_EQ(run.Steps[0].FirstCut, kNoCut);
  // A step with no pattern walks no records.
  EXPECT_EQ(run.Steps[1].RecordCount, 0);
}

TEST(NeverRun, SunTimesOfTheAreaAndDate) {
  const auto data = MakeData({{kStepSunrisePlus, 0, 0}, {kStepSunsetMinus, 0, -1}}, {{0}});
  const DayRun run = RunDay(*data, 0, kTokyoArea, EncodeDate(2025, 1, 1));
  EXPECT_EQ(run.Sunrise, 6 * 3600 + 50 * 60);
  EXPECT_EQ(run.Sunset, 16 * 3600 + 38 * 60);
  ASSERT_EQ(run.Steps.size(), 2u);
  // With zero offsets each sun step starts exactly on the sun time.
  EXPECT_EQ(run.Steps[0].Start, run.Sunrise);
  EXPECT_EQ(run.Steps[1].Start, run.Sunset);
}

TEST(NeverRun, EmptyOrOutOfRangeTableHasNoSteps) {
  const auto data = MakeData({}, {});
  EXPECT_TRUE(RunDay(*data, 0, kSunrise, kSunset).Steps.empty());
  // Table numbers outside 0 to kTableCount-1 give an empty run.
  EXPECT_TRUE(RunDay(*data, kTableCount, kSunrise, kSunset).Steps.empty());
  EXPECT_TRUE(RunDay(*data, -1, kSunrise, kSunset).Steps.empty());
}

}  // namespace
}  // namespace varnel
