// A send that does not end well, against the simulated device pacing its
// line at 19200 baud: Ctrl+C (SIGINT) or SIGTERM at several points, a
// refused line, an unanswered one. Each leaves a message naming what the
// device holds and the backup's path with the command that puts it back;
// that command (varnel restore) brings back what the device held, so that
// varnel compare with the old file says 一致しました.

#include <gtest/gtest.h>

#include <regex>

#include "core/data/data_file.h"
#include "tests/support/processes.h"

namespace varnel::test {
namespace {

const fs::path kSample = fs::path(VARNEL_TEST_DATA_DIR) / "sample.dat";

class SendInterrupt : public ::testing::Test {
 protected:
  RunResult Varnel(const std::vector<std::string>& args) { return RunVarnel(args, config.path()); }

  // The sample with other steps and records in every table and pattern it
  // uses, and a schedule of other tables: a send changes all of them.
  fs::path NewProgramme() const {
    DeviceData d;
    EXPECT_TRUE(ReadDataFile(kSample.string(), d));
    for (auto& t : d.Tables) {
      for (auto& s : t.Steps) {
        if (s.Kind != kStepUnset) s.Time = (s.Time + 60) % 86400;
      }
    }
    for (auto& p : d.Patterns) {
      for (auto& r : p.Records) {
        if (r.Target != kTargetEmpty) r.Params[0] ^= 0x01;
      }
    }
    for (auto& e : d.Schedule) {
      if (e.Kind != kSchEmpty) e.TableNo = (e.TableNo + 1) % 4;
    }
    const fs::path path = config.File("new.dat");
    WriteDataFile(path.string(), d);
    return path;
  }

  // Starts `varnel ARGS` in the background; its output goes to files.
  pid_t Start(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {VarnelPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(argv, config.path(), config.File("out"), config.File("err"));
  }

  // Waits until the simulator's log holds `seen`, then signals `pid` and
  // waits for its end. Returns its exit code (-1 when `seen` never came).
  int SignalWhenSeen(const SimProcess& sim, pid_t pid, const std::string& seen, int sig) {
    bool found = false;
    for (int i = 0; i < 30000 && !found; ++i) {
      found = sim.Log().find(seen) != std::string::npos;
      if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (found) ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return found && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir config;
};

// The printed command that puts the backup back, run as printed.
std::vector<std::string> RestoreArgs(const std::string& err) {
  static const std::regex command("to put it back: varnel (restore \\S+ --device \\S+)");
  std::smatch m;
  if (!std::regex_search(err, m, command)) return {};
  std::vector<std::string> args;
  std::istringstream words(m.str(1));
  for (std::string w; words >> w;) args.push_back(w);
  return args;
}

TEST_F(SendInterrupt, SignalAtSeveralPointsTellsWhatTheDeviceHoldsAndRestoreBringsItBack) {
  struct Case {
    const char* name;
    const char* seen;  // the simulator's log line after which the signal goes
    int sig;
    int exit_code;
    const char* told;  // in what the command says
  };
  const Case cases[] = {
      {"during the backup", "> ?T02", SIGINT, 130, "interrupted before anything was sent"},
      {"during the schedule", "> :S01", SIGINT, 130, "interrupted; the device now holds "},
      {"during the tables", "> :T03", SIGINT, 130, "new time tables 1-"},
      {"during the patterns", "> :P02", SIGTERM, 143, "stopped by SIGTERM; the device now holds "},
  };
  const fs::path changed = NewProgramme();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimProcess sim({"--pace", "19200", "--load", kSample.string()}, config.path());
    ASSERT_FALSE(sim.Path().empty());
    const pid_t pid = Start({"send", changed.string(), "--device", sim.Path()});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(SignalWhenSeen(sim, pid, c.seen, c.sig), c.exit_code);
    const std::string err = ReadFile(config.File("err"));
    EXPECT_NE(err.find(c.told), std::string::npos) << err;
    // The device was told the link ends.
    EXPECT_NE(sim.Log().rfind("> !X"), std::string::npos);
    if (c.exit_code == 130 && std::string(c.told).find("before anything") != std::string::npos) {
      EXPECT_EQ(sim.Log().find("> :"), std::string::npos);  // nothing was sent
      continue;
    }
    EXPECT_NE(err.find("; everything else as before"), std::string::npos) << err;
    const std::vector<std::string> restore = RestoreArgs(err);
    ASSERT_FALSE(restore.empty()) << err;
    EXPECT_EQ(ReadFile(config.File("out")).find("backup of what the device held: "), 0u);

    const RunResult back = Varnel(restore);
    EXPECT_EQ(back.exit_code, 0) << back.err;
    const RunResult same = Varnel({"compare", "--device", sim.Path(), kSample.string()});
    EXPECT_EQ(same.out, "一致しました\n") << same.err;
  }
}

// A refused line and a device that stops answering say the same as an
// interruption: what the device holds, where the backup is.
TEST_F(SendInterrupt, RefusedAndUnansweredLinesTellWhatTheDeviceHolds) {
  struct Case {
    std::vector<std::string> fault;
    const char* told;
  };
  const Case cases[] = {
      {{"--refuse", ":T0001"}, "the device refused a line; the device now holds the new schedule, "
                               "time table 1 new up to step 1, new time tables 2-32, new patterns 1-50; "
                               "everything else as before"},
      {{"--silent", ":T02"}, "the device stopped answering; the device now holds the new schedule, "
                             "new time tables 1-2; everything else as before"},
  };
  const fs::path changed = NewProgramme();
  for (const Case& c : cases) {
    std::vector<std::string> options = {"--load", kSample.string()};
    options.insert(options.end(), c.fault.begin(), c.fault.end());
    SimProcess sim(options, config.path());
    ASSERT_FALSE(sim.Path().empty());
    const RunResult r = Varnel({"send", changed.string(), "--device", sim.Path()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    EXPECT_FALSE(RestoreArgs(r.err).empty()) << r.err;
  }
}

// The plan: --dry-run prints what differs and sends nothing; a send of what
// the device holds already sends nothing unless --force.
TEST_F(SendInterrupt, DryRunAndNothingToSend) {
  SimProcess sim({"--load", kSample.string()}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const fs::path changed = NewProgramme();
  RunResult r = Varnel({"send", changed.string(), "--device", sim.Path(), "--dry-run"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("changed table 1, step 1: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" changes to the device\n"), std::string::npos) << r.out;
  EXPECT_EQ(sim.Log().find("> :"), std::string::npos);  // nothing written
  EXPECT_FALSE(fs::exists(config.File("backups")));

  r = Varnel({"send", kSample.string(), "--device", sim.Path()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("nothing differs from the device\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("nothing sent"), std::string::npos) << r.out;
  EXPECT_EQ(sim.Log().find("> :"), std::string::npos);
  EXPECT_NE(r.out.find("backup of what the device held: "), std::string::npos) << r.out;

  r = Varnel({"send", kSample.string(), "--device", sim.Path(), "--force"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("sent\n"), std::string::npos) << r.out;
  EXPECT_NE(sim.Log().find("> :S00"), std::string::npos);
}

TEST_F(SendInterrupt, RestoreWithoutABackupSaysSo) {
  SimProcess sim({"--load", kSample.string()}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"restore", "--device", sim.Path()});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("there is no backup in "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace varnel::test
