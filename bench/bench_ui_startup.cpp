// The window program's start, from starting the process to its first painted
// frame, beside a bare Qt window of the same kind (bench/startup/
// bare_window.cpp: menus, a tool bar, five tabs, a table with Japanese
// headings). The two start in turn, bare window first, after one start of
// each that is not counted; each reports its phases (ui/startup_marks.h),
// the time from the process's start to the end of each phase.
//
// Goal: `ratio` (the program's median start over the bare window's) at 1.3
// or less. `pair_ratio` is the median of the ratios of neighbouring starts,
// which holds when the machine's speed drifts during the run. The phases are
// printed to stderr as a table, medians in milliseconds.
//
// The platform is the environment's: under X (DISPLAY set, e.g. xvfb-run)
// the windows are mapped on that display; without one, Qt's offscreen
// platform. Fonts are the system's, or those of FONTCONFIG_FILE. Each start
// of the program gets an empty config folder of its own: a first start.
// VARNEL_STARTUP_PAIRS sets the number of counted pairs (10).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

using SteadyClock = std::chrono::steady_clock;

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}

// One start: the phases in the order they ended, each with the time from
// the process's start to its end, in ms; empty when the program failed.
struct Start {
  std::vector<std::pair<std::string, double>> phases;
  double Total() const { return phases.empty() ? 0.0 : phases.back().second; }
};

Start RunOnce(const std::string& exe, const fs::path& config) {
  int err_pipe[2];
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  std::vector<std::string> env_store = {"VARNEL_STARTUP_MARKS=1", "VARNEL_CONFIG_DIR=" + config.string()};
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
  if (!display) env_store.push_back("QT_QPA_PLATFORM=offscreen");
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("VARNEL_CONFIG_DIR=", 0) != 0) env_store.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env_store) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = exe;
  char* argv[] = {arg0.data(), nullptr};

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, err_pipe[1], 2);
  pid_t pid = -1;
  const long long t0 = NowNs();
  const int failed = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  ::close(err_pipe[1]);
  std::string err;
  if (failed == 0) {
    char buf[4096];
    for (;;) {
      pollfd p{err_pipe[0], POLLIN, 0};
      if (::poll(&p, 1, 30000) <= 0) break;  // a start that hangs ends the read
      const ssize_t n = ::read(err_pipe[0], buf, sizeof buf);
      if (n <= 0) break;
      err.append(buf, static_cast<size_t>(n));
    }
    ::kill(pid, SIGTERM);  // no-op once it has ended by itself
    ::waitpid(pid, nullptr, 0);
  }
  ::close(err_pipe[0]);

  Start start;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string tag, name, word;
    long long ns = 0;
    if (!(words >> tag) || tag != "startup-mark") continue;
    // A phase's name may have blanks; the time is the last word.
    std::vector<std::string> parts;
    while (words >> word) parts.push_back(word);
    if (parts.size() < 2) continue;
    ns = std::atoll(parts.back().c_str());
    parts.pop_back();
    for (const auto& p : parts) name += (name.empty() ? "" : " ") + p;
    start.phases.emplace_back(name, static_cast<double>(ns - t0) / 1e6);
  }
  if (start.phases.empty() || start.phases.back().first != "first paint") return {};
  return start;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median time of each phase by itself (its end less the previous end), in
// the order of the first start.
std::vector<std::pair<std::string, double>> PhaseMedians(const std::vector<Start>& starts) {
  std::vector<std::pair<std::string, double>> out;
  if (starts.empty()) return out;
  for (size_t i = 0; i < starts[0].phases.size(); ++i) {
    std::vector<double> own;
    for (const Start& s : starts) {
      if (i >= s.phases.size()) continue;
      own.push_back(s.phases[i].second - (i ? s.phases[i - 1].second : 0.0));
    }
    out.emplace_back(starts[0].phases[i].first, Median(own));
  }
  return out;
}

std::string CounterName(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string program = (bin.parent_path() / "app/varnel-utility").string();
  const std::string bare = (bin / "bench_bare_window").string();
  const char* pairs_env = std::getenv("VARNEL_STARTUP_PAIRS");
  const int pairs = pairs_env ? std::max(1, std::atoi(pairs_env)) : 10;
  const fs::path config = fs::temp_directory_path() / ("bench-startup-" + std::to_string(::getpid()));

  for (auto _ : state) {
    std::vector<Start> program_starts, bare_starts;
    std::vector<double> pair_ratios;
    for (int i = -1; i < pairs; ++i) {
      std::error_code ec;
      fs::remove_all(config, ec);
      fs::create_directories(config, ec);
      const Start b = RunOnce(bare, config);
      fs::remove_all(config, ec);
      fs::create_directories(config, ec);
      const Start p = RunOnce(program, config);
      if (b.phases.empty() || p.phases.empty()) {
        state.SkipWithError(b.phases.empty() ? "the bare window did not paint" : "the program did not paint");
        fs::remove_all(config, ec);
        return;
      }
      if (i < 0) continue;  // the first pair fills the caches
      bare_starts.push_back(b);
      program_starts.push_back(p);
      pair_ratios.push_back(p.Total() / b.Total());
    }
    std::error_code ec;
    fs::remove_all(config, ec);

    std::vector<double> program_totals, bare_totals;
    for (const Start& s : program_starts) program_totals.push_back(s.Total());
    for (const Start& s : bare_starts) bare_totals.push_back(s.Total());
    const double program_ms = Median(program_totals);
    const double bare_ms = Median(bare_totals);
    state.SetIterationTime(program_ms / 1000.0);
    state.counters["program_ms"] = program_ms;
    state.counters["bare_ms"] = bare_ms;
    state.counters["program_min_ms"] = *std::min_element(program_totals.begin(), program_totals.end());
    state.counters["bare_min_ms"] = *std::min_element(bare_totals.begin(), bare_totals.end());
    state.counters["ratio"] = program_ms / bare_ms;
    state.counters["pair_ratio"] = Median(pair_ratios);
    state.SetLabel(program_ms / bare_ms <= 1.3 ? "start within 1.3 x the bare window"
                                               : "start above the goal of 1.3 x the bare window");

    std::fprintf(stderr, "%-24s %10s\n", "program phase", "median ms");
    for (const auto& [name, ms] : PhaseMedians(program_starts)) {
      std::fprintf(stderr, "%-24s %10.1f\n", name.c_str(), ms);
      state.counters["p:" + CounterName(name)] = ms;
    }
    std::fprintf(stderr, "%-24s %10s\n", "bare window phase", "median ms");
    for (const auto& [name, ms] : PhaseMedians(bare_starts)) std::fprintf(stderr, "%-24s %10.1f\n", name.c_str(), ms);
  }
}

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
