// The whole-year check of the largest programme (200 entries, 32 tables of
// 100 steps, 50 patterns of 50 records), and the year calendar and the run
// sheet built from the same programme. Goal: the year check well under one
// second; "of_second" is the wall time per call as a fraction of a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/calendar/area_table.h"
#include "core/data/schedule_ops.h"
#include "core/common/calendar_rules.h"
#include "core/data/device_data.h"
#include "core/tools/year_calendar.h"
#include "core/tools/year_check.h"

namespace {

using namespace varnel;

// Every slot used. The schedule mixes dated, every-year, weekend and holiday
// entries so that every table runs on some days; the steps mix clock and sun
// steps; each pattern's records reach past the next step on some days.
std::unique_ptr<DeviceData> Largest() {
  auto d = std::make_unique<DeviceData>();
  for (int i = 0; i < kSchItemCount; ++i) {
    SchItem& it = d->Schedule[i];
    const int m = 1 + i % 12;
    it.Kind = i % 3 == 0 ? kSchDated : kSchEveryYear;
    const int year = it.Kind == kSchDated ? 2025 : 2000;
    SetSchDates(it, {year, m, 1 + i % 20}, {year, m, 28});
    it.WeekdayMask = 1u << (i % 7);
    it.HolidayMask = i % 5 == 0 ? kHolidayBit : 0;
    it.TableNo = i % kTableCount;
  }
  static constexpr uint8_t kKinds[] = {kStepClock, kStepSunrisePlus, kStepSunriseMinus, kStepSunsetPlus,
                                       kStepSunsetMinus};
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      TblStep& st = d->Tables[t].Steps[s];
      st.Kind = kKinds[(s + t) % 5];
      st.Time = st.Kind == kStepClock ? s * 840 : (s * 97) % 7200;
      st.PatternNo = static_cast<int16_t>((s + t) % kPatternCount);
      st.Comment = "ステップ";
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      PtnRec& rec = d->Patterns[p].Records[r];
      rec.Target = r % 2 ? kTargetSer1 : kTargetContact;
      rec.Time = r * (10 + p);
      rec.Params.fill(static_cast<uint8_t>(r));
    }
  }
  return d;
}

template <typename Body>
void TimeInSeconds(benchmark::State& state, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["of_second"] = benchmark::Counter(elapsed.count(), benchmark::Counter::kAvgIterations);
}

void BM_YearCheckLargest(benchmark::State& state) {
  const auto data = Largest();
  TimeInSeconds(state, [&] {
    const YearCheckResult r = CheckYear(*data, 2025, kTokyoArea);
    benchmark::DoNotOptimize(r.findings.size());
  });
}
BENCHMARK(BM_YearCheckLargest)->Unit(benchmark::kMillisecond);

void BM_YearCalendarLargest(benchmark::State& state) {
  const auto data = Largest();
  TimeInSeconds(state, [&] {
    const YearCalendar c = BuildYearCalendar(*data, 2025);
    benchmark::DoNotOptimize(c.days.size());
  });
}
BENCHMARK(BM_YearCalendarLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
