// A key press on a mark cell of a full schedule page, from the key to the end
// of the repaint: the rule, the resolution of the year shown for all 200
// entries, the grid read again and every visible row's year bar drawn.
// The page has the size it has in the main window's default 800 x 600.
// Goal: at most half a frame; "of_frame" is the wall time per key press as a
// fraction of a 16.7 ms frame, "cpu_of_frame" the process's CPU time the same
// way (the two part on a machine that other work keeps busy). Runs on Qt's
// offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <chrono>
#include <ctime>
#include <memory>

#include "core/common/clock.h"
#include "core/data/schedule_ops.h"
#include "core/session/schedule_editor.h"
#include "ui/pages/schedule_page.h"

namespace {

using namespace varnel;

constexpr double kFrameSeconds = 1.0 / 60.0;

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class SilentPrompter : public Prompter {
 public:
  void ShowError(const std::string&, const std::string&) override {}
  void ShowWarning(const std::string&, const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}
  std::string Words(const FileProblem&) override { return {}; }
  std::string Words(const std::string&, const DataFileNotes&) override { return {}; }
  std::string Words(const TransferFailure&) override { return {}; }
};

void BM_MarkKeyToRepaint(benchmark::State& state) {
  // All 200 entries, every other one dated, each with weekday and holiday
  // marks: the grid a key repaints is as full as it gets.
  auto data = std::make_unique<DeviceData>();
  for (int i = 0; i < kSchItemCount; ++i) {
    SchItem& e = data->Schedule[i];
    e.Kind = i % 2 ? kSchDated : kSchEveryYear;
    const int year = i % 2 ? 2025 : 2000;
    SetSchDates(e, {year, 1 + i % 12, 1}, {year, 1 + i % 12, 28});
    e.WeekdayMask = 0x3E;
    e.HolidayMask = 1;
    e.TableNo = i % kTableCount;
  }
  WindowState window;
  window.CurYear = 2025;
  EditSession edits(*data, window);
  SilentPrompter prompter;
  FixedClock clock(EncodeDate(2025, 6, 15));
  ScheduleEditor editor(edits, prompter, clock);
  QWidget owner;
  auto* page = new ui::SchedulePage(editor, edits, window, &owner);
  owner.resize(800, 500);
  page->resize(800, 500);
  owner.show();
  page->Refresh();
  QApplication::processEvents();
  QTableView* grid = page->grid();
  grid->setCurrentIndex(grid->model()->index(5, kSchColSaturday));

  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  for (auto _ : state) {
    // Space toggles the mark and moves right; the next one goes back.
    grid->setCurrentIndex(grid->model()->index(5, kSchColSaturday));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(grid, &space);
    grid->viewport()->repaint();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["of_frame"] =
      benchmark::Counter(elapsed.count() / kFrameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["cpu_of_frame"] =
      benchmark::Counter((CpuSeconds() - cpu_start) / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarkKeyToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
