// Receive all and send all against the simulated device pacing its line at
// 19200 baud. Reports, for each, the elapsed time divided by the wire time
// (the bytes both ways x 10 bits / 19200, plus the pauses of a receive):
// the waits of the exchange add nothing when the ratio stays near 1. Each
// exchange's time beyond the wire, and the program's own share of it, are
// reported beside the ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/common/clock.h"
#include "core/data/schedule_ops.h"
#include "core/link/transfers.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"
#include "tests/support/sample_data.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace varnel;

constexpr int kBaud = 19200;

using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Counts the bytes that travel, the exchanges (one write each) and the
// pauses taken, and times the waits: what is left of the elapsed time is
// the program's own. With VARNEL_BENCH_TRACE=N the first N calls on the port
// are printed to stderr with their times (steady clock, microseconds).
class CountingPort final : public SerialPort {
 public:
  explicit CountingPort(SerialPort& inner) : inner_(inner) {
    if (const char* v = std::getenv("VARNEL_BENCH_TRACE")) trace_left_ = std::atoi(v);
  }
  bool Write(const std::string& b) override {
    bytes += b.size();
    ++exchanges;
    const auto t = SteadyClock::now();
    const bool ok = inner_.Write(b);
    // The program's own time on the way from an answer to the next line:
    // from the wait that brought the answer's last bytes (or the previous
    // line, when no wait was needed) to this line handed to the port.
    const auto done = SteadyClock::now();
    if (exchanges > 1) own_s += Seconds(done - std::max(last_input_, last_write_));
    last_write_ = done;
    Trace("write", t, std::to_string(b.size()) + " bytes");
    return ok;
  }
  int InputCount() override {
    const auto t = SteadyClock::now();
    const int n = inner_.InputCount();
    Trace("count", t, std::to_string(n));
    return n;
  }
  int ReadByte() override {
    const auto t = SteadyClock::now();
    const int b = inner_.ReadByte();
    if (b >= 0) ++bytes;
    Trace("read", t, std::to_string(b));
    return b;
  }
  void PurgeInput() override {
    const auto t = SteadyClock::now();
    inner_.PurgeInput();
    Trace("purge", t, "");
  }
  bool WaitInput(int ms) override {
    const auto t = SteadyClock::now();
    const bool got = inner_.WaitInput(ms);
    if (got) last_input_ = SteadyClock::now();
    Trace("wait", t, std::to_string(ms) + " ms: " + (got ? "input" : "silence"));
    return got;
  }
  void Pause(int ms) override {
    paused_ms += ms;
    inner_.Pause(ms);
    last_input_ = SteadyClock::now();
  }
  size_t bytes = 0;
  long paused_ms = 0;
  long exchanges = 0;
  double own_s = 0;

 private:
  SteadyClock::time_point last_input_{}, last_write_{};
  void Trace(const char* what, SteadyClock::time_point start, const std::string& detail) {
    if (trace_left_ <= 0) return;
    --trace_left_;
    const auto end = SteadyClock::now();
    const auto us = [](SteadyClock::time_point t) {
      return std::chrono::duration<double, std::micro>(t.time_since_epoch()).count();
    };
    std::fprintf(stderr, "%16.1f us  %-5s %8.1f us  %s\n", us(start), what, us(end) - us(start), detail.c_str());
  }
  SerialPort& inner_;
  int trace_left_ = 0;
};

class QuietPrompter final : public Prompter {
 public:
  void ShowError(const std::string& t, const std::string&) override { std::fprintf(stderr, "error: %s\n", t.c_str()); }
  void ShowWarning(const std::string& t, const std::string&) override {
    std::fprintf(stderr, "warning: %s\n", t.c_str());
  }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::No; }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}
  std::string Words(const FileProblem&) override { return {}; }
  std::string Words(const std::string&, const DataFileNotes&) override { return {}; }
  std::string Words(const TransferFailure&) override { return {}; }
};

class QuietHost final : public TransferHost {
 public:
  SaveAnswer AskSaveChanges() override { return SaveAnswer::Ok; }
  void ShowHdrInfo(const HdrInfo&) override {}
  HdrSelections SelectedHdrInfo() override { return {3, 0, 0, 3, 0, 0, 13}; }
  void ReceiveFinished() override {}
  void SendFinished() override {}
  void ProgressStart(TransferStep) override {}
  void ProgressSet(double) override {}
  void ProgressFinish() override {}
};

// The simulated device, pacing at 19200 baud, for the whole run.
class Device {
 public:
  Device() {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const std::string sim = (exe.parent_path().parent_path() / "sim/varnek-sim").string();
    out_ = fs::temp_directory_path() / ("bench-transfer-" + std::to_string(::getpid()));
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string a0 = sim, a1 = "--pace", a2 = std::to_string(kBaud);
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    if (posix_spawn(&pid_, sim.c_str(), &fa, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    for (int i = 0; i < 500 && pid_ > 0 && path.empty(); ++i) {
      std::ifstream in(out_);
      std::getline(in, path);
      if (path.empty() || in.eof()) path.clear();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!path.empty()) port = platform::TermiosPort::Open(path, platform::kLinkSpeedCode, platform::kLinkFormatByte);
    // Keep the machine's other load out of the measure where the system
    // allows it: both ends wake on time under real-time scheduling.
    sched_param sp{};
    sp.sched_priority = 1;
    realtime = pid_ > 0 && sched_setscheduler(pid_, SCHED_FIFO, &sp) == 0 &&
               sched_setscheduler(0, SCHED_FIFO, &sp) == 0;
  }
  ~Device() {
    port.reset();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove(out_, ec);
  }
  std::string path;
  std::unique_ptr<platform::TermiosPort> port;
  bool realtime = false;

 private:
  pid_t pid_ = -1;
  fs::path out_;
};

Device& TheDevice() {
  static Device device;
  return device;
}

// The largest programme: every slot of every list in use.
void FillLargest(DeviceData& d) { varnel::test::FillFull(d); }

void FillTypical(DeviceData& d) {
  for (int i = 0; i < 10; ++i) {
    d.Schedule[i].Kind = kSchEveryYear;
    d.Schedule[i].TableNo = i % 4;
  }
  for (int t = 0; t < 4; ++t) {
    for (int s = 0; s < 8; ++s) {
      d.Tables[t].Steps[s].Kind = kStepClock;
      d.Tables[t].Steps[s].PatternNo = static_cast<int16_t>(s % 6);
    }
  }
  for (int p = 0; p < 6; ++p) {
    for (int r = 0; r < 5; ++r) d.Patterns[p].Records[r].Target = kTargetContact;
  }
}

struct Link {
  explicit Link(CountingPort& port) {
    state.PortOpen = true;
    state.Connected = true;
    link.SetPort(&port);
  }
  LinkState state;
  QuietPrompter prompter;
  QuietHost host;
  SystemClock clock;
  DeviceLink link{state, prompter};
};

void MarkAll(DeviceData& d) {
  for (auto& t : d.Tables) t.SendPending = true;
  for (auto& p : d.Patterns) p.SendPending = true;
}

// The goal of elapsed / wire time: a whole programme leaves the program
// 3 % of the wire time, a small one 5 %.
constexpr double kGoalLargest = 1.03;
constexpr double kGoalTypical = 1.05;

// elapsed_per_wire: elapsed time over wire time. ms_per_exchange: what each
// exchange took beyond its wire time (the program, the operating system's
// relay of the bytes and the device's wake-ups). own_ms_per_exchange: the
// program's own share of that: from the wait that brought an answer's last
// bytes to the next line handed to the port.
void Report(benchmark::State& state, double seconds, const CountingPort& port, double goal) {
  const double wire = port.bytes * 10.0 / kBaud + port.paused_ms / 1000.0;
  const double ratio = seconds / wire;
  const double exchanges = static_cast<double>(std::max(1L, port.exchanges));
  state.counters["bytes"] = static_cast<double>(port.bytes);
  state.counters["exchanges"] = static_cast<double>(port.exchanges);
  state.counters["wire_s"] = wire;
  state.counters["elapsed_per_wire"] = ratio;
  state.counters["ms_per_exchange"] = (seconds - wire) * 1000.0 / exchanges;
  state.counters["own_ms_per_exchange"] = port.own_s * 1000.0 / std::max(1.0, exchanges - 1);
  char goal_text[64];
  std::snprintf(goal_text, sizeof goal_text, "%.2f", goal);
  std::string label = (ratio <= goal ? "elapsed/wire within " : "elapsed/wire above the goal of ") + std::string(goal_text);
  if (!TheDevice().realtime) label += " (ordinary scheduling: the machine's load counts in)";
  state.SetLabel(label);
}

void RunSend(benchmark::State& state, void (*fill)(DeviceData&), double goal) {
  Device& dev = TheDevice();
  if (!dev.port) {
    state.SkipWithError("the simulated device did not start");
    return;
  }
  for (auto _ : state) {
    auto data = std::make_unique<DeviceData>();
    fill(*data);
    MarkAll(*data);
    CountingPort port(*dev.port);
    Link l(port);
    Transfers tr(*data, l.link, l.host, l.clock);
    const auto t0 = SteadyClock::now();
    const bool ok = tr.SendAll();
    const double s = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    state.SetIterationTime(s);
    if (!ok) state.SkipWithError("send all failed");
    Report(state, s, port, goal);
  }
}

void RunReceive(benchmark::State& state, void (*fill)(DeviceData&), double goal) {
  Device& dev = TheDevice();
  if (!dev.port) {
    state.SkipWithError("the simulated device did not start");
    return;
  }
  {  // The device first gets the programme.
    auto data = std::make_unique<DeviceData>();
    fill(*data);
    MarkAll(*data);
    CountingPort port(*dev.port);
    Link l(port);
    Transfers(*data, l.link, l.host, l.clock).SendAll();
  }
  for (auto _ : state) {
    auto data = std::make_unique<DeviceData>();
    CountingPort port(*dev.port);
    Link l(port);
    Transfers tr(*data, l.link, l.host, l.clock);
    const auto t0 = SteadyClock::now();
    const ReceiveResult r = tr.ReceiveAll();
    const double s = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    state.SetIterationTime(s);
    if (r != ReceiveResult::Done) state.SkipWithError("receive all failed");
    Report(state, s, port, goal);
  }
}

void BM_SendAllTypical(benchmark::State& s) { RunSend(s, FillTypical, kGoalTypical); }
void BM_ReceiveAllTypical(benchmark::State& s) { RunReceive(s, FillTypical, kGoalTypical); }
void BM_SendAllLargest(benchmark::State& s) { RunSend(s, FillLargest, kGoalLargest); }
void BM_ReceiveAllLargest(benchmark::State& s) { RunReceive(s, FillLargest, kGoalLargest); }

double Min(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// One transfer per run. The small programme is repeated, and its runs'
// median and minimum reported with each run; the largest ones take about two
// minutes each: --benchmark_repetitions=N repeats them.
BENCHMARK(BM_SendAllTypical)->UseManualTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveAllTypical)->UseManualTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendAllLargest)->UseManualTime()->Iterations(1)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveAllLargest)->UseManualTime()->Iterations(1)->ComputeStatistics("min", Min)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
