// The undo history keeps only the parts an edit touched. Goal: at most 10 MB
// for 100 edits of the largest programme (200 entries, 32 tables of 100 steps
// and 50 patterns of 50 records, every one with a comment). "history_MB" is
// what the history reports it holds, "heap_MB" what the heap grew by while the
// 100 edits were kept, "of_goal" the larger of the two as a fraction of 10 MB.
// The edits mix cell edits on every part with whole-part commands (delete all
// steps of a table, sort the schedule, move entries).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/session/edit_session.h"
#include "tests/support/sample_data.h"

namespace {

using namespace varnel;

constexpr double kGoalBytes = 10.0 * 1024 * 1024;

// The largest programme: every slot of every list in use.
void FillLargest(DeviceData& d) { varnel::test::FillFull(d); }

// Edit i of the hundred.
void Edit(EditSession& edits, int i) {
  switch (i % 5) {
    case 0:
      edits.Change(EditScope::Schedule(), [i](DeviceData& d) {
        d.Schedule[i % kSchItemCount].WeekdayMask ^= 1;
        return true;
      });
      break;
    case 1:
      edits.Change(EditScope::Table(i % kTableCount), [i](DeviceData& d) {
        d.Tables[i % kTableCount].Steps[i % kStepCount].Comment += "*";
        return true;
      });
      break;
    case 2:
      edits.Change(EditScope::Pattern(i % kPatternCount), [i](DeviceData& d) {
        d.Patterns[i % kPatternCount].Records[i % kRecordCount].Time += 1;
        return true;
      });
      break;
    case 3:
      edits.Change(EditScope::Schedule(), [i](DeviceData& d) {
        MoveSchItemDown(d, i % 150);
        return true;
      });
      break;
    default:
      edits.Change(EditScope::Table(i % kTableCount), [i](DeviceData& d) {
        DeleteSteps(d, i % kTableCount, 0, 10);
        return true;
      });
      break;
  }
}

void BM_UndoHistoryOf100Edits(benchmark::State& state) {
  double history = 0, heap = 0;
  for (auto _ : state) {
    auto data = std::make_unique<DeviceData>();
    FillLargest(*data);
    WindowState window;
    auto edits = std::make_unique<EditSession>(*data, window);
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 100; ++i) Edit(*edits, i);
    const size_t after = mallinfo2().uordblks;
    history = static_cast<double>(edits->HistoryBytes());
    heap = static_cast<double>(after > before ? after - before : 0);
    benchmark::DoNotOptimize(edits->UndoSteps());
  }
  state.counters["history_MB"] = history / (1024 * 1024);
  state.counters["heap_MB"] = heap / (1024 * 1024);
  state.counters["of_goal"] = std::max(history, heap) / kGoalBytes;
}
BENCHMARK(BM_UndoHistoryOf100Edits)->Unit(benchmark::kMillisecond);

// Clearing all 32 full tables is the largest single step there is.
void BM_ClearAllTablesStep(benchmark::State& state) {
  double history = 0;
  for (auto _ : state) {
    auto data = std::make_unique<DeviceData>();
    FillLargest(*data);
    WindowState window;
    EditSession edits(*data, window);
    edits.Change(EditScope::AllTables(), [](DeviceData& d) {
      for (int t = 0; t < kTableCount; ++t) ClearSteps(d, t);
      return true;
    });
    history = static_cast<double>(edits.HistoryBytes());
  }
  state.counters["history_MB"] = history / (1024 * 1024);
}
BENCHMARK(BM_ClearAllTablesStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
