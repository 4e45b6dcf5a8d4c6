#pragma once
// Running the varnel command line and the simulated device as real
// programs, each test in a config folder of its own.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace varnel::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream os;
  os << in.rdbuf();
  return os.str();
}

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
  double seconds = 0;
};

// How a spawned program's standard streams and environment are set up.
struct SpawnSetup {
  std::vector<std::string> env;  // "NAME=value": replaces or adds to this process's environment
  std::string out_file;          // stdout to this file (created), else out_fd, else /dev/null
  std::string err_file;          // stderr to this file (created), else /dev/null
  int out_fd = -1;
  int keep_fd = -1;              // handed to the program as its descriptor 3
  bool search_path = false;      // look argv[0] up on PATH
};

// Starts argv with stdin from /dev/null; -1 when it could not start.
inline pid_t SpawnProcess(const std::vector<std::string>& argv, const SpawnSetup& setup) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  if (!setup.out_file.empty()) {
    posix_spawn_file_actions_addopen(&fa, 1, setup.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else if (setup.out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, setup.out_fd, 1);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  }
  const char* err = setup.err_file.empty() ? "/dev/null" : setup.err_file.c_str();
  posix_spawn_file_actions_addopen(&fa, 2, err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (setup.keep_fd >= 0) posix_spawn_file_actions_adddup2(&fa, setup.keep_fd, 3);
  std::vector<std::string> env_store = setup.env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : setup.env) replaced = replaced || entry.rfind(x.substr(0, x.find('=') + 1), 0) == 0;
    if (!replaced) env_store.push_back(entry);
  }
  std::vector<char*> envp, args;
  for (auto& e : env_store) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_store = argv;
  for (auto& a : argv_store) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  const int failed = setup.search_path ? posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data())
                                       : posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data());
  if (failed != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// Spawns `argv` with VARNEL_CONFIG_DIR set, stdout and stderr to files.
inline pid_t Spawn(const std::vector<std::string>& argv, const fs::path& config_dir, const fs::path& out,
                   const fs::path& err) {
  return SpawnProcess(argv, {{"VARNEL_CONFIG_DIR=" + config_dir.string()}, out.string(), err.string()});
}

// Ends a spawned program: SIGTERM, three seconds' grace, then SIGKILL.
inline void StopProcess(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

// Whether an executable of that name is on PATH.
inline bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

inline std::string VarnelPath() { return std::string(VARNEL_BINARY_DIR) + "/cli/varnel"; }
inline std::string SimPath() { return std::string(VARNEL_BINARY_DIR) + "/sim/varnek-sim"; }

// Runs varnel to its end, with no shell in between; without a config
// folder it gets an empty one of its own.
inline RunResult RunVarnel(const std::vector<std::string>& args, const fs::path& config_dir = {}) {
  TempDir io;
  const fs::path config = config_dir.empty() ? fs::path(io.File("config")) : config_dir;
  std::vector<std::string> argv = {VarnelPath()};
  argv.insert(argv.end(), args.begin(), args.end());
  const auto t0 = std::chrono::steady_clock::now();
  RunResult r;
  const pid_t pid = Spawn(argv, config, io.File("out"), io.File("err"));
  if (pid < 0) return r;
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(io.File("out"));
  r.err = ReadFile(io.File("err"));
  return r;
}

// The simulated device, started with the given options; its first line of
// output (the pseudo-terminal's path) is awaited. Stopped with SIGTERM.
class SimProcess {
 public:
  SimProcess(const std::vector<std::string>& options, const fs::path& config_dir) {
    std::vector<std::string> argv = {SimPath(), "-v"};
    argv.insert(argv.end(), options.begin(), options.end());
    pid_ = Spawn(argv, config_dir, io_.File("out"), io_.File("err"));
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      const std::string out = ReadFile(io_.File("out"));
      if (const auto nl = out.find('\n'); nl != std::string::npos) {
        path_ = out.substr(0, nl);
        break;
      }
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~SimProcess() { Stop(); }

  // The pseudo-terminal's path; empty when the simulator did not start.
  const std::string& Path() const { return path_; }
  // Stops it (SIGTERM) and returns its exit code.
  int Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = -1;
    }
    return exit_code_;
  }
  // Waits up to `ms` for it to end by itself; true when it did.
  bool WaitExit(int ms) {
    for (int i = 0; i < ms / 10 && pid_ > 0; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pid_ <= 0;
  }
  // What it logged of the exchanges (-v).
  std::string Log() const { return ReadFile(io_.File("err")); }
  // Its process id; -1 once it has ended.
  pid_t Pid() const { return pid_; }

 private:
  TempDir io_;
  pid_t pid_ = -1;
  int exit_code_ = -1;
  std::string path_;
};

}  // namespace varnel::test
