#include "core/tools/never_run.h"

#include <algorithm>
#include <array>

#include "core/calendar/sun_tables.h"
#include "core/data/table_ops.h"

namespace varnel {
namespace {

inline constexpr int32_t kUnsetKey = 99999;

int32_t SortKey(const TblStep& step, int32_t sunrise, int32_t sunset) {
  if (step.Kind == kStepUnset) return kUnsetKey;
  int32_t start = 0;
  if (StepStartTime(step, sunrise, sunset, &start)) return start;
  return static_cast<int32_t>(step.Kind) - 100;
}

// Walks the pattern's records up to the first empty one and returns how many
// it walked; *first_cut is the first whose start reaches `until`.
int WalkRecords(const Pattern& pattern, int32_t start, bool has_until, int32_t until,
                int* first_cut) {
  *first_cut = kNoCut;
  int n = 0;
  for (const PtnRec& rec : pattern.Records) {
    if (rec.Target == kTargetEmpty) break;
    if (has_until && *first_cut == kNoCut && int64_t{start} + rec.Time >= until) *first_cut = n;
    ++n;
  }
  return n;
}

}  // namespace

bool StepStartTime(const TblStep& step, int32_t sunrise, int32_t sunset, int32_t* start) {
  switch (step.Kind) {
    case kStepClock: *start = step.Time; return true;
    case kStepSunrisePlus: *start = sunrise + step.Time; return true;
    case kStepSunriseMinus: *start = sunrise - step.Time; return true;
    case kStepSunsetPlus: *start = sunset + step.Time; return true;
    case kStepSunsetMinus: *start = sunset - step.Time; return true;
    default: return false;
  }
}

DayRun RunDay(const DeviceData& data, int table, int32_t sunrise, int32_t sunset) {
  DayRun run;
  run.Sunrise = sunrise;
  run.Sunset = sunset;
  if (table < 0 || table >= kTableCount) return run;
  const auto& steps = data.Tables[table].Steps;

  // Steps that start together run in the order the device holds them, the
  // order a send leaves them in: the same for every edit history.
  struct Keyed {
    int32_t key;
    int held;  // the step's place on the device
    int row;
  };
  const std::array<int, kStepCount> held = StepsInSendOrder(data, table);
  std::array<Keyed, kStepCount> order;
  for (int k = 0; k < kStepCount; ++k) order[k] = {SortKey(steps[held[k]], sunrise, sunset), k, held[k]};
  std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.held < b.held;
  });

  const int n = CountSteps(data, table);
  run.Steps.resize(n);
  for (int j = 0; j < n; ++j) {
    const TblStep& step = steps[order[j].row];
    StepRun& s = run.Steps[j];
    s.Row = order[j].row;
    s.Kind = step.Kind;
    s.HasStart = StepStartTime(step, sunrise, sunset, &s.Start);
    s.PatternNo = step.PatternNo;
  }
  for (int j = 0; j < n; ++j) {
    StepRun& s = run.Steps[j];
    if (s.PatternNo < 0 || s.PatternNo >= kPatternCount) continue;
    const bool has_next = j + 1 < n && s.HasStart && run.Steps[j + 1].HasStart;
    s.RecordCount = WalkRecords(data.Patterns[s.PatternNo], s.Start, has_next,
                                has_next ? run.Steps[j + 1].Start : 0, &s.FirstCut);
  }
  return run;
}

DayRun RunDay(const DeviceData& data, int table, int area, DateValue date) {
  return RunDay(data, table, SunriseTime(area, date), SunsetTime(area, date));
}

}  // namespace varnel
