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

// Spawns `argv` with VARNEL_CONFIG_DIR set, stdout and stderr to files.
inline pid_t Spawn(const std::vector<std::string>& argv, const fs::path& config_dir, const fs::path& out,
                   const fs::path& err) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> env_store = {"VARNEL_CONFIG_DIR=" + config_dir.string()};
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("VARNEL_CONFIG_DIR=", 0) != 0) env_store.push_back(*e);
  }
  std::vector<char*> envp, args;
  for (auto& e : env_store) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_store = argv;
  for (auto& a : argv_store) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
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
