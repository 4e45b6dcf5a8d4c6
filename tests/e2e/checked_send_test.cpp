// The send's backup and verification and `varnel compare`, against the
// simulated device over a pseudo-terminal.

#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/data/settings_file.h"
#include "tests/support/processes.h"
#include "tests/support/same_on_device.h"

namespace varnel::test {
namespace {

// The sample data file is found in the directory that VARNEL_TEST_DATA_DIR names.
const fs::path kSample = fs::path(VARNEL_TEST_DATA_DIR) / "sample.dat";

class CheckedSend : public ::testing::Test {
 protected:
  // Every run gets the fixture's temporary directory as its configuration directory, so backups
  // are written under it.
  RunResult Varnel(const std::vector<std::string>& args) { return RunVarnel(args, config.path()); }
  fs::path Backups() const { return fs::path(config.path()) / "backups"; }
  std::vector<std::string> BackupNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code keeps a missing backups directory from throwing, and the list is then empty.
    // Sorting puts the date-stamped names in time order, with each .cfg ahead of the .dat that
    // shares its stem.
    for (const auto& e : fs::directory_iterator(Backups(), ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The sample with a step one minute later and one parameter byte changed.
  fs::path Changed() const {
    DeviceData d;
    EXPECT_TRUE(ReadDataFile(kSample.string(), d));
    // Table 1 step 3 moves one minute later, and byte 1 of pattern 2's first record changes;
    // compare later reports exactly these two differences.
    d.Tables[0].Steps[2].Time += 60;
    d.Patterns[1].Records[0].Params[1] = 0x3D;
    const fs::path path = config.File("changed.dat");
    WriteDataFile(path.string(), d);
    return path;
  }
  TempDir config;
};

TEST_F(CheckedSend, BackupHoldsWhatTheDeviceHeldBeforeTheSend) {
  HdrInfo hdr;
  hdr.Area = 27;
  hdr.Ser2Baud = 5;
  // The simulator starts with these settings, area 27 among them, so the backup's settings file
  // must hold them too.
  WriteSettingsFile(config.File("sim.cfg"), hdr);
  SimProcess sim({"--load", kSample.string(), "--cfg", config.File("sim.cfg")}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"send", Changed().string(), "--device", sim.Path()});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  const std::vector<std::string> names = BackupNames();
  // One backup is a .dat and a .cfg with the same stem; after sorting, the .cfg comes first.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].substr(names[0].size() - 4), ".cfg");
  EXPECT_EQ(names[0].substr(0, names[0].size() - 4) + ".dat", names[1]);
  DeviceData held, backup;
  ASSERT_TRUE(ReadDataFile(kSample.string(), held));
  // Before the send, the device held the sample's programme with the simulator's settings, so the
  // backup is compared with that combination rather than with the changed file that was sent.
  held.Hdr = hdr;
  ASSERT_TRUE(ReadDataFile((Backups() / names[1]).string(), backup));
  ReadSettingsFile((Backups() / names[0]).string(), backup.Hdr);
  EXPECT_TRUE(SameOnDevice(backup, held));
}

TEST_F(CheckedSend, NoBackupWhenAskedNotToAndTheNewestTwentyKept) {
  SimProcess sim({"--load", kSample.string()}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  RunResult r = Varnel({"send", kSample.string(), "--device", sim.Path(), "--no-backup"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // With --no-backup the backups directory is never created.
  EXPECT_FALSE(fs::exists(Backups()));

  // 25 older backups, one of them without its settings file, and a file
  // that is no backup.
  fs::create_directories(Backups());
  for (int i = 0; i < 25; ++i) {
    // Gives names 2020-01-01_120000 to 2020-01-25_120000. The leading zero keeps the day two
    // digits wide, so name order is time order.
    const std::string stem = "2020-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "_120000";
    WriteBytes((Backups() / (stem + ".dat")).string(), "old");
    // The backup for 2020-01-04 gets no .cfg.
    if (i != 3) WriteBytes((Backups() / (stem + ".cfg")).string(), "old");
  }
  WriteBytes((Backups() / "notes.txt").string(), "kept");
  r = Varnel({"send", kSample.string(), "--device", sim.Path()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> names = BackupNames();
  int dat = 0;
  for (const auto& n : names) dat += n.size() > 4 && n.substr(n.size() - 4) == ".dat";
  EXPECT_EQ(dat, 20);
  // The new backup and the 25 old ones make 26 .dat files. Keeping 20 removes the six oldest,
  // 01-01 to 01-06, together with any .cfg they have, so the first name left is 01-07's .cfg.
  EXPECT_EQ(names.front(), "2020-01-07_120000.cfg");  // 26 with the new one: the six oldest went
  EXPECT_TRUE(fs::exists(Backups() / "notes.txt"));
}

TEST_F(CheckedSend, VerificationNamesTheStepTheDeviceChanged) {
  {
    // A simulator started with no programme takes the sample and reads it back unchanged, so
    // --verify exits with 0.
    SimProcess sim({}, config.path());
    ASSERT_FALSE(sim.Path().empty());
    const RunResult r = Varnel({"send", kSample.string(), "--device", sim.Path(), "--verify"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
  }
  // Per the expected message, --corrupt-step 0:2 makes the device hold table 1, step 3 one minute
  // later than sent, and the read-back reports that as the only difference.
  SimProcess sim({"--corrupt-step", "0:2"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"send", kSample.string(), "--device", sim.Path(), "--verify", "--no-backup"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("varnel send: the read-back found differences\n"
                       "table 1, step 3: sent 08:30:00 / read back 08:31:00\n"
                       "1 difference\n"),
            std::string::npos)
      << r.err;
}

TEST_F(CheckedSend, FailedBackupStopsTheSend) {
  // With --cut ?T0100, the expected errors show that receiving a time table fails while the backup
  // is being taken.
  SimProcess sim({"--cut", "?T0100"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"send", kSample.string(), "--device", sim.Path()});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("receiving a time table failed"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the backup of the device's programme failed"), std::string::npos) << r.err;
  EXPECT_EQ(sim.Log().find("> :S"), std::string::npos);  // nothing was sent
}

TEST_F(CheckedSend, CompareReportsThePlantedDifferencesThenAgreement) {
  SimProcess sim({"--load", kSample.string()}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const fs::path changed = Changed();
  RunResult r = Varnel({"compare", "--device", sim.Path(), changed.string()});
  // Exit code 1 means differences were found; the later runs show 0 for agreement and 2 for a
  // missing argument, a missing file or a bad device path.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.out,
            "時間表1 ステップ3: ファイル 08:31:00 / VARNEK 08:30:00\n"
            "パターン2 レコード1: ファイル 033D3C7F000000000000000000000000 / VARNEK 03903C7F000000000000000000000000\n"
            "2箇所の相違があります\n");

  // Sending the changed file makes the device agree with it, so the next compare finds no
  // differences.
  ASSERT_EQ(Varnel({"send", changed.string(), "--device", sim.Path(), "--no-backup"}).exit_code, 0);
  r = Varnel({"compare", "--device", sim.Path(), changed.string()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "一致しました\n");

  // Without a file, with a file that does not exist, or with a device path that does not exist,
  // compare exits with 2.
  EXPECT_EQ(Varnel({"compare", "--device", sim.Path()}).exit_code, 2);
  EXPECT_EQ(Varnel({"compare", "--device", sim.Path(), config.File("none.dat")}).exit_code, 2);
  EXPECT_EQ(Varnel({"compare", "--device", "/nonexistent", changed.string()}).exit_code, 2);
}

}  // namespace
}  // namespace varnel::test
