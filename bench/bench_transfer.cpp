// Receive all and send all against the simulated device pacing its line at
// 19200 baud. Reports, for each, the elapsed time divided by the wire time
// (the bytes both ways x 10 bits / 19200, plus the pauses of a receive):
// the waits of the exchange add nothing when the ratio stays near 1.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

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

// Counts the bytes that travel and the pauses taken.
class CountingPort final : public SerialPort {
 public:
  explicit CountingPort(SerialPort& inner) : inner_(inner) {}
  bool Write(const std::string& b) override {
    bytes += b.size();
    return inner_.Write(b);
  }
  int InputCount() override { return inner_.InputCount(); }
  int ReadByte() override {
    const int b = inner_.ReadByte();
    if (b >= 0) ++bytes;
    return b;
  }
  void PurgeInput() override { inner_.PurgeInput(); }
  bool WaitInput(int ms) override { return inner_.WaitInput(ms); }
  void Pause(int ms) override {
    paused_ms += ms;
    inner_.Pause(ms);
  }
  size_t bytes = 0;
  long paused_ms = 0;

 private:
  SerialPort& inner_;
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
};

class QuietHost final : public TransferHost {
 public:
  SaveAnswer AskSaveChanges() override { return SaveAnswer::Ok; }
  void ShowHdrInfo(const HdrInfo&) override {}
  HdrSelections SelectedHdrInfo() override { return {3, 0, 0, 3, 0, 0, 13}; }
  void ReceiveFinished() override {}
  void SendFinished() override {}
  void ProgressStart(const std::string&) override {}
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

void Report(benchmark::State& state, double seconds, const CountingPort& port) {
  const double wire = port.bytes * 10.0 / kBaud + port.paused_ms / 1000.0;
  const double ratio = seconds / wire;
  state.counters["bytes"] = static_cast<double>(port.bytes);
  state.counters["wire_s"] = wire;
  state.counters["elapsed_per_wire"] = ratio;
  std::string label = ratio <= 1.05 ? "elapsed/wire within 1.05" : "elapsed/wire above the goal of 1.05";
  if (!TheDevice().realtime) label += " (ordinary scheduling: the machine's load counts in)";
  state.SetLabel(label);
}

void RunSend(benchmark::State& state, void (*fill)(DeviceData&)) {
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
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = tr.SendAll();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    if (!ok) state.SkipWithError("send all failed");
    Report(state, s, port);
  }
}

void RunReceive(benchmark::State& state, void (*fill)(DeviceData&)) {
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
    const auto t0 = std::chrono::steady_clock::now();
    const ReceiveResult r = tr.ReceiveAll();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    if (r != ReceiveResult::Done) state.SkipWithError("receive all failed");
    Report(state, s, port);
  }
}

void BM_SendAllTypical(benchmark::State& s) { RunSend(s, FillTypical); }
void BM_ReceiveAllTypical(benchmark::State& s) { RunReceive(s, FillTypical); }
void BM_SendAllLargest(benchmark::State& s) { RunSend(s, FillLargest); }
void BM_ReceiveAllLargest(benchmark::State& s) { RunReceive(s, FillLargest); }

BENCHMARK(BM_SendAllTypical)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveAllTypical)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendAllLargest)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveAllLargest)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
