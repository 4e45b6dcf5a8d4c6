// Schedule resolution runs after every key press on the schedule page, so one
// ResolveYear of a full schedule has to fit well inside a frame (goal: below
// 1 ms). "frame_pct" is the wall time per call in percent of a 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "core/common/calendar_rules.h"
#include "core/calendar/schedule_resolution.h"
#include "core/data/device_data.h"

namespace {

using namespace varnel;

constexpr double kFrameSeconds = 1.0 / 60.0;

// 200 used entries: dated ranges, every-year ranges (some across the new year)
// and holiday-flagged entries, in turn.
std::array<SchItem, kSchItemCount> FullSchedule() {
  std::array<SchItem, kSchItemCount> s{};
  for (int i = 0; i < kSchItemCount; ++i) {
    SchItem& it = s[i];
    const int m = 1 + i % 12;
    it.TableNo = i % 32;
    switch (i % 4) {
      case 0:  // dated, a month and a half
        it.Kind = kSchDated;
        it.StartDate = MakeDate(2024, m, 1, +1);
        it.EndDate = it.StartDate + 45;
        it.WeekdayMask = 0x3e;  // Monday to Friday
        break;
      case 1:  // every year, one month
        it.Kind = kSchEveryYear;
        it.StartDate = MakeDate(2000, m, 1, +1);
        it.EndDate = MakeDate(2000, m, 28, -1);
        it.WeekdayMask = 0x41;  // weekends
        break;
      case 2:  // every year, holidays and the days around them
        it.Kind = kSchEveryYear;
        it.StartDate = MakeDate(2000, 1, 1, +1);
        it.EndDate = MakeDate(2000, 12, 31, -1);
        it.HolidayMask = kHolidayBit | kDayBeforeHolidayBit | kDayAfterHolidayBit;
        break;
      default:  // every year across the new year
        it.Kind = kSchEveryYear;
        it.StartDate = MakeDate(2000, 12, 1 + i % 20, +1);
        it.EndDate = MakeDate(2000, 1, 10, -1);
        it.WeekdayMask = 1u << (i % 7);
        it.HolidayMask = kHolidayBit;
        break;
    }
  }
  return s;
}

// Runs body once per iteration and reports its share of a frame.
template <typename Body>
void TimeInFrames(benchmark::State& state, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["frame_pct"] =
      benchmark::Counter(100.0 * elapsed.count() / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

void BM_ResolveYear(benchmark::State& state) {
  auto schedule = FullSchedule();
  TimeInFrames(state, [&] {
    ResolveYear(schedule, 2024);
    benchmark::DoNotOptimize(schedule[199].DayStates[365]);
  });
}
BENCHMARK(BM_ResolveYear)->Unit(benchmark::kMicrosecond);

void BM_FindTableForDate(benchmark::State& state) {
  const auto schedule = FullSchedule();
  // A date late in December that only the last entries match.
  const DateValue date = MakeDate(2024, 12, 30, -1);
  TimeInFrames(state, [&] { benchmark::DoNotOptimize(FindTableForDate(schedule, date)); });
}
BENCHMARK(BM_FindTableForDate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
