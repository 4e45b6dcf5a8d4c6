// Reading and writing a data file with every slot in use: 200 schedule
// entries, 32 x 100 time table steps and 50 x 50 pattern records, each with a
// Japanese comment. Each benchmark reports the time of one whole operation.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/data/schedule_ops.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

std::unique_ptr<DeviceData> FullDataSet() {
  auto d = std::make_unique<DeviceData>();
  for (int i = 0; i < kSchItemCount; ++i) {
    SchItem& e = d->Schedule[i];
    e.Kind = i % 2 ? kSchDated : kSchEveryYear;
    SetSchDates(e, {i % 2 ? 2024 : 2000, 1 + i % 12, 1}, {i % 2 ? 2025 : 2000, 12, 31});
    e.WeekdayMask = static_cast<uint32_t>(i % 128);
    e.HolidayMask = static_cast<uint32_t>(i % 8);
    e.TableNo = i % 32;
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int k = 0; k < kStepCount; ++k) {
      TblStep& s = d->Tables[t].Steps[k];
      s.Kind = k % 10 == 0 ? kStepSunsetMinus : kStepClock;
      s.Time = (k * 857) % 86400;
      s.PatternNo = static_cast<int16_t>(k % 50);
      s.Comment = "時間表" + std::to_string(t + 1) + "・手順" + std::to_string(k + 1) + " 照明点灯";
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int k = 0; k < kRecordCount; ++k) {
      PtnRec& r = d->Patterns[p].Records[k];
      r.Target = k % 2 ? kTargetSer1 : kTargetContact;
      r.Time = (k * 119) % 6000;
      for (int i = 0; i < kParamCount; ++i) r.Params[i] = static_cast<uint8_t>(k + i);
      r.Comment = "パターン" + std::to_string(p + 1) + "の送出 「" + std::to_string(k + 1) + "」";
    }
  }
  return d;
}

void BM_WriteDataFile(benchmark::State& state) {
  varnel::test::TempDir dir;
  auto data = FullDataSet();
  const std::string path = dir.File("full.dat");
  for (auto _ : state) WriteDataFile(path, *data);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadDataFile(benchmark::State& state) {
  varnel::test::TempDir dir;
  auto data = FullDataSet();
  const std::string path = dir.File("full.dat");
  WriteDataFile(path, *data);
  auto into = std::make_unique<DeviceData>();
  for (auto _ : state) benchmark::DoNotOptimize(ReadDataFile(path, *into));
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

// The parts of a save, to see where its time goes.
void BM_EncodeCp932(benchmark::State& state) {
  varnel::test::TempDir dir;
  auto data = FullDataSet();
  const std::string path = dir.File("full.dat");
  WriteDataFile(path, *data);
  const std::string text = ReadTextFile(path)->text;
  for (auto _ : state) benchmark::DoNotOptimize(EncodeFileText(text));
}
BENCHMARK(BM_EncodeCp932)->Unit(benchmark::kMillisecond);

void BM_DecodeCp932(benchmark::State& state) {
  varnel::test::TempDir dir;
  auto data = FullDataSet();
  const std::string path = dir.File("full.dat");
  WriteDataFile(path, *data);
  const std::string bytes = *ReadFileBytes(path);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFileBytes(bytes));
}
BENCHMARK(BM_DecodeCp932)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

BENCHMARK_MAIN();
