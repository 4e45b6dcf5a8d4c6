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
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

using test::FullDataSet;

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
