// The second send of a connection: with the backup on, a send after the
// first one of the same connection reads nothing from the device (the
// backup of the connection is taken already, and the device holds what
// this program sent), so a one-table change costs what the same send costs
// with the backup off. Against varnek-sim pacing its line at 19200 baud,
// holding the demo programme.
//
// Reports first_s (the connection's first send: the backup's read, the
// plan and the send), second_s (a second one-table change in the same
// connection), no_backup_s (the same change sent with the backup off in a
// connection of its own) and second_over_no_backup, the goal being 1.1 or
// less.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/data/programme_files.h"
#include "core/session/checked_send.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/processes.h"
#include "tests/support/script_prompter.h"

namespace {

using namespace varnel;
namespace fs = std::filesystem;

const std::string kDemo = std::string(VARNEL_SOURCE_DIR) + "/sim/demo/demo.dat";

// One program's link to the device over the simulator's pseudo-terminal.
struct Session {
  explicit Session(const std::string& path, DeviceData& data)
      : port(platform::TermiosPort::Open(path, platform::kLinkSpeedCode, platform::kLinkFormatByte)),
        transfers(data, link, host, clock) {
    state.PortOpen = port != nullptr;
    link.SetPort(port.get());
  }
  ~Session() { link.SetPort(nullptr); }
  std::unique_ptr<platform::TermiosPort> port;
  LinkState state;
  test::ScriptPrompter prompter;
  test::FakeHost host;
  SystemClock clock;
  DeviceLink link{state, prompter};
  Transfers transfers;
};

// Changes one step of table 1 and marks that table alone.
void ChangeOneTable(DeviceData& d, int seconds) {
  for (auto& t : d.Tables) t.SendPending = false;
  for (auto& p : d.Patterns) p.SendPending = false;
  TblStep& step = d.Tables[0].Steps[0];
  step.Time = (step.Time + seconds) % 86400;
  d.Tables[0].SendPending = true;
}

double TimedSend(Session& s, bool backup, ConnectionBackup& connection, const std::string& folder) {
  SendChecks checks;
  checks.backup = backup;
  checks.backup_folder = folder;
  const auto t0 = std::chrono::steady_clock::now();
  const SendReport r = CheckedSendAll(s.transfers, checks, connection, s.prompter, s.clock);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r.result == CheckedSendResult::Sent ? seconds : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_SecondSendOfAConnection(benchmark::State& state) {
  test::TempDir dir;
  test::SimProcess sim({"--pace", "19200", "--load", kDemo}, dir.path());
  if (sim.Path().empty()) {
    state.SkipWithError("the simulated device did not start");
    return;
  }
  auto data = std::make_unique<DeviceData>();
  ReadProgramme(kDemo, *data);
  const std::string folder = dir.File("backups");
  std::vector<double> first, second, plain;
  int change = 0;
  for (auto _ : state) {
    {
      Session s(sim.Path(), *data);
      ConnectionBackup connection;
      if (!s.transfers.ConnectLink()) break;
      ChangeOneTable(*data, ++change);
      first.push_back(TimedSend(s, true, connection, folder));
      ChangeOneTable(*data, ++change);
      second.push_back(TimedSend(s, true, connection, folder));
      s.transfers.Disconnect();
    }
    {
      Session s(sim.Path(), *data);
      ConnectionBackup connection;
      if (!s.transfers.ConnectLink()) break;
      ChangeOneTable(*data, ++change);
      plain.push_back(TimedSend(s, false, connection, folder));
      s.transfers.Disconnect();
    }
    state.SetIterationTime(second.back());
  }
  if (first.empty() || std::min({*std::min_element(first.begin(), first.end()),
                                 *std::min_element(second.begin(), second.end()),
                                 *std::min_element(plain.begin(), plain.end())}) < 0) {
    state.SkipWithError("a send failed");
    return;
  }
  const double ratio = Median(second) / Median(plain);
  state.counters["first_s"] = Median(first);
  state.counters["second_s"] = Median(second);
  state.counters["no_backup_s"] = Median(plain);
  state.counters["second_over_no_backup"] = ratio;
  state.SetLabel(ratio <= 1.1 ? "second send within 1.1 x the send without backup"
                              : "second send above the goal of 1.1 x the send without backup");
}

BENCHMARK(BM_SecondSendOfAConnection)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
