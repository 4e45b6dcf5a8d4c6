// The device commands of varnel against the simulated device, both as real
// programs talking over a pseudo-terminal.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/processes.h"

namespace varnel::test {
namespace {

// Each test gets its own TempDir, and both varnel and the simulator are given its path as their
// config folder, so port registrations, logs and output files stay inside the test.
class LinkCli : public ::testing::Test {
 protected:
  RunResult Varnel(const std::vector<std::string>& args) { return RunVarnel(args, config.path()); }
  // Counts occurrences including overlapping ones, because each search resumes one character past
  // the last hit rather than past its end: Count("aaa", "aa") finds 0 and 1 and returns 2.
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  TempDir config;
};

// With --com 4 the simulator registers its pseudo-terminal as a symlink ports/COM4 in the config
// folder, `varnel ports` lists it, and stopping the simulator removes the link again.
TEST_F(LinkCli, SimulatorRegistersItsPortAndRemovesItAtTheEnd) {
  SimProcess sim({"--com", "4"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const fs::path link = fs::path(config.File("ports/COM4"));
  // The link must point at exactly the pseudo-terminal path the simulator reports.
  EXPECT_EQ(fs::read_symlink(link), sim.Path());

  RunResult r = Varnel({"ports"});
  EXPECT_EQ(r.exit_code, 0);
  // The first output line "なし" appears whether or not a port is registered; the registered port
  // follows as "number: path", and with --numbers only as its number.
  EXPECT_EQ(r.out, "なし\n4: " + sim.Path() + "\n");
  r = Varnel({"ports", "--numbers"});
  EXPECT_EQ(r.out, "なし\n4\n");

  EXPECT_EQ(sim.Stop(), 0);
  // symlink_status checks the link itself, so a dangling link left behind after the
  // pseudo-terminal is gone still counts as existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  EXPECT_EQ(Varnel({"ports"}).out, "なし\n");
}

// The port is reached once by its COM number through the registry and once by its device path. An
// hour of 25 is a usage error (exit 2).
TEST_F(LinkCli, ClockCommands) {
  SimProcess sim({"--com", "2"}, config.path());
  ASSERT_FALSE(sim.Path().empty());

  RunResult r = Varnel({"clock", "--port", "2"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  r = Varnel({"clock", "--device", sim.Path(), "--time", "12:34:56"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  r = Varnel({"clock", "--port", "2", "--time", "25:00:00"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("not a valid time"), std::string::npos);

  const std::string log = sim.Log();
  // Only the two valid commands write a ":A" line. The given time 12:34:56 shows up as "123456"
  // exactly once, so the command without --time sends some other value.
  EXPECT_EQ(Count(log, "> :A"), 2);  // the bad time sends nothing
  EXPECT_EQ(Count(log, "123456<CR>"), 1);
}

// All listed argument sets exit 2 as usage errors: no port, port 17, a port and a device together,
// receive or send without a file, and an unknown option. Port 9 is accepted but has no
// registration, so it fails at opening with exit 1.
TEST_F(LinkCli, BadArgumentsAndMissingPorts) {
  const std::vector<std::vector<std::string>> usage = {
      {"clock"},
      {"clock", "--port", "17"},
      {"clock", "--port", "2", "--device", "/dev/null"},
      {"receive", "--port", "2"},
      {"send", "--port", "2"},
      {"ports", "--bogus"},
  };
  // The command name and argument count in the failure text tell the cases apart.
  for (const auto& args : usage) EXPECT_EQ(Varnel(args).exit_code, 2) << args[0] << " " << args.size();
  const RunResult r = Varnel({"clock", "--port", "9"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("cannot open the port COM9"), std::string::npos) << r.err;
  // The message must not mention dialout, since nothing was denied.
  EXPECT_EQ(r.err.find("dialout"), std::string::npos) << r.err;  // absent, not refused
}

// A receive that fails leaves both files as they were, says why, and exits 1.
TEST_F(LinkCli, FailedReceivesLeaveTheFilesAsTheyWere) {
  // Each case gives the simulator fault options and a text stderr must contain. An empty message,
  // as in the "refused" case, matches any stderr because find("") returns 0.
  struct Case {
    const char* name;
    std::vector<std::string> faults;
    std::string message;
  };
  const Case cases[] = {
      {"no answer", {"--silent", "!C"}, "varnel: warning: no answer from the device to !C"},
      {"connect refused", {"--refuse", "!C"}, "the device refused the connection"},
      {"refused", {"--refuse", "!S"}, ""},
      {"version below 1.00", {"--firmware", "063"}, "the device's firmware is too old (0.99)"},
      {"wrong reply length", {"--cut", "?T0100"}, "varnel: error: receiving a time table failed"},
      {"reply too slow", {"--slow", "?S00", "--delay", "400"}, "receiving the schedule failed"},
      {"malformed version", {"--garble", "?V"}, "the device's reply to the version request does not read"},
      {"slow version", {"--slow", "?V", "--delay", "400"}, "no answer from the device to the version request"},
      {"malformed settings", {"--garble", "?I"}, "receiving the general settings failed"},
      {"malformed entry", {"--garble", "?S"}, "receiving the schedule failed"},
      {"malformed step", {"--garble", "?T"}, "receiving a time table failed"},
      {"malformed record", {"--garble", "?P"}, "receiving a pattern failed"},
      {"entry echoes another", {"--wrong-echo", "?S"}, "receiving the schedule failed"},
      {"step echoes another", {"--wrong-echo", "?T"}, "receiving a time table failed"},
      {"record echoes another", {"--wrong-echo", "?P"}, "receiving a pattern failed"},
      {"hang-up", {"--hangup-after", "20"}, "receiving a time table failed"},
  };
  const fs::path out = fs::path(config.File("out.dat"));
  const fs::path cfg = fs::path(config.File("out.cfg"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are rewritten before every case, so a change made by an earlier case cannot hide
    // or fake one in the current case.
    WriteBytes(out.string(), "good data file");
    WriteBytes(cfg.string(), "good settings file");
    SimProcess sim(c.faults, config.path());
    ASSERT_FALSE(sim.Path().empty());
    const RunResult r =
        Varnel({"receive", "--device", sim.Path(), "-o", out.string(), "--cfg", cfg.string()});
    // Every fault, from a refused connect to a hang-up after 20 lines, must end in exit 1 with
    // both files left holding the bytes written just before.
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(ReadFile(out), "good data file");
    EXPECT_EQ(ReadFile(cfg), "good settings file");
    EXPECT_FALSE(r.err.empty());
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // At most one no-answer warning, so a failure does not go on to wait for and warn about each
    // later line.
    EXPECT_LE(Count(r.err, "warning: no answer from the device"), 1) << r.err;
    // The command line speaks English.
    EXPECT_TRUE(std::all_of(r.err.begin(), r.err.end(), [](char ch) { return (ch & 0x80) == 0; })) << r.err;
    // The time bound catches a receive that keeps waiting through every remaining line after the
    // device stopped answering.
    EXPECT_LT(r.seconds, 20.0);
  }
  // No temporary file of the pair stays (they are hidden files beside it).
  for (const auto& name : config.Entries()) EXPECT_NE(name.front(), '.') << name;
}

// The same file is given once by the identical string and once through a "." component, so the
// comparison must be made on the file rather than on the text. The device path does not exist, so
// the check has to come before the port is opened.
TEST_F(LinkCli, ReceiveRefusesOneFileForBothOutputs) {
  const fs::path out = fs::path(config.File("same.dat"));
  WriteBytes(out.string(), "kept");
  for (const std::string& cfg : {out.string(), config.File(".") + "/same.dat"}) {
    const RunResult r = Varnel({"receive", "--device", "/nonexistent", "-o", out.string(), "--cfg", cfg});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("same file"), std::string::npos) << r.err;
  }
  // Neither spelling may touch the existing file.
  EXPECT_EQ(ReadFile(out), "kept");
}

// A receive over an existing data file replaces the programme and keeps
// what the file held besides (comment lines, a section and a key of
// "General" the program does not know), as every save of a data file does.
TEST_F(LinkCli, ReceiveOverADataFileKeepsWhatTheProgramDoesNotKnow) {
  const std::string out = config.File("kept.dat");
  // This file has a leading comment line, an unknown Owner key in General, an unknown Memo section
  // and an empty Schedule, all with CRLF endings.
  WriteBytes(out, ";hall 2\r\n[General]\r\nOwner=Ito\r\n[Memo]\r\nX=hello\r\n[Schedule]\r\nSize=0\r\n");
  SimProcess sim({"--load", VARNEL_TEST_DATA_DIR "/sample.dat"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"receive", "--device", sim.Path(), "-o", out});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string kept = ReadFile(out);
  for (const char* part : {";hall 2\r\n", "Owner=Ito\r\n", "[Memo]\r\nX=hello\r\n"}) {
    EXPECT_NE(kept.find(part), std::string::npos) << part << kept;
  }
  // Exit 0 from compare shows that the programme in the merged file equals what the device holds.
  const RunResult same = Varnel({"compare", "--device", sim.Path(), out});
  EXPECT_EQ(same.exit_code, 0) << same.out << same.err;
}

// A data file holding bytes that are no text is not saved over (its other
// sections would keep U+FFFD in their place): told before the device is
// asked, and the file stays byte for byte.
TEST_F(LinkCli, ReceiveRefusesToSaveOverAFileWithBytesOfNoEncoding) {
  const std::string out = config.File("memo.dat");
  const std::string bytes = "[Memo]\r\nAuthor=\x90\xDD\x94\xF5\x89\xDB\xFF\xFE\r\n";
  WriteBytes(out, bytes);
  SimProcess sim({"--load", VARNEL_TEST_DATA_DIR "/sample.dat"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = Varnel({"receive", "--device", sim.Path(), "-o", out});
  EXPECT_EQ(r.exit_code, 1);
  // The whole of stderr is compared, so this refusal must be the only thing printed.
  EXPECT_EQ(r.err, "varnel receive: " + out + ": cannot save it (line 2 holds bytes that are neither UTF-8 nor CP932)\n");
  // The file keeps every original byte.
  EXPECT_EQ(ReadFile(out), bytes);
}

// A folder where an output file goes is told before the port is opened
// (the device given does not exist), and the other file stays as it was.
TEST_F(LinkCli, ReceiveToldOfAFolderInAnOutputsPlaceBeforeTheDevice) {
  // The folder takes the -o place in the first run and the --cfg place in the second. Each run
  // must report it without any port error.
  const fs::path folder = fs::path(config.File("folder.dat"));
  fs::create_directory(folder);
  const fs::path cfg = fs::path(config.File("kept.cfg"));
  WriteBytes(cfg.string(), "kept");
  for (const auto& args : {std::vector<std::string>{"-o", folder.string(), "--cfg", cfg.string()},
                           std::vector<std::string>{"-o", config.File("a.dat"), "--cfg", folder.string()}}) {
    std::vector<std::string> all = {"receive", "--device", "/nonexistent"};
    all.insert(all.end(), args.begin(), args.end());
    const RunResult r = Varnel(all);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(folder.string() + ": cannot save it (a folder)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("cannot open the port"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFile(cfg), "kept");
  // In the second run the data file's place was free, and still no a.dat is created.
  EXPECT_FALSE(fs::exists(config.File("a.dat")));
}

// Every link failure of a send says what went wrong.
TEST_F(LinkCli, FailedSendsSayWhy) {
  // max_seconds bounds each case, so a send that keeps waiting after the first failure fails the
  // test.
  struct Case {
    const char* name;
    std::vector<std::string> faults;
    std::string message;
    double max_seconds;
  };
  const Case cases[] = {
      {"connect refused", {"--refuse", "!C"}, "the device refused the connection", 5.0},
      {"a line refused", {"--refuse", ":T0000"}, "the device refused a line; the device now holds", 5.0},
      // The first unanswered line ends the send: one wait, one warning.
      {"device gone", {"--hangup-after", "6"}, "no answer from the device", 5.0},
  };
  const fs::path dat = fs::path(config.File("send.dat"));
  fs::copy_file(VARNEL_TEST_DATA_DIR "/sample.dat", dat, fs::copy_options::overwrite_existing);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimProcess sim(c.faults, config.path());
    ASSERT_FALSE(sim.Path().empty());
    // With --no-backup the programme is sent without the backup read first, so the fault options
    // act on the send's own lines.
    const RunResult r = Varnel({"send", dat.string(), "--device", sim.Path(), "--no-backup"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_LE(Count(r.err, "warning: no answer from the device"), 1) << r.err;
    // The command line speaks English.
    EXPECT_TRUE(std::all_of(r.err.begin(), r.err.end(), [](char ch) { return (ch & 0x80) == 0; })) << r.err;
    EXPECT_LT(r.seconds, c.max_seconds);
  }
}

// Whatever the device does, every device command tells it on stderr in the
// command line's English; the only other text it may quote is data from
// files (here a file's name).
TEST_F(LinkCli, EveryDeviceCommandsFailuresSpeakEnglish) {
  // The named file has a non-ASCII name and is never created. The unheld file starts in 1999,
  // outside the 2000..2099 the device holds. The garbage file is no backup.
  const std::string sample = VARNEL_TEST_DATA_DIR "/sample.dat";
  const std::string named = config.File("予定.dat");
  const std::string unheld = config.File("unheld.dat");
  WriteBytes(unheld, "[Schedule]\r\nSize=1\r\nData1=1999/01/01,1999/12/31,0x007f,0x0000,0\r\n");
  const std::string garbage = config.File("garbage.dat");
  WriteBytes(garbage, "no backup");
  struct Case {
    const char* name;
    std::vector<std::string> faults;
    std::vector<std::string> args;  // "{sim}" stands for the device's path
    int exit_code;
    std::string message;
  };
  // The compare cases expect exit 2 and the rest exit 1. The message is only a substring of
  // stderr, so "refused" covers several wordings.
  const Case cases[] = {
      {"compare: connect unanswered", {"--silent", "!C"}, {"compare", "--device", "{sim}", sample}, 2,
       "no answer from the device to !C"},
      {"compare: read refused", {"--refuse", "!S"}, {"compare", "--device", "{sim}", sample}, 2, "refused"},
      {"compare: malformed step", {"--garble", "?T"}, {"compare", "--device", "{sim}", sample}, 2,
       "receiving a time table failed"},
      {"compare: a file not there", {}, {"compare", "--device", "{sim}", named}, 2, "予定.dat: no such file"},
      {"clock refused", {"--refuse", ":A"}, {"clock", "--device", "{sim}", "--time", "12:00:00"}, 1, "refused"},
      {"send: a year the device cannot hold", {}, {"send", unheld, "--device", "{sim}"}, 1,
       "Data1: the start year 1999 cannot be sent (2000..2099)"},
      {"send: the backup's read cut short", {"--cut", "?T0100"}, {"send", sample, "--device", "{sim}"}, 1,
       "the backup of the device's programme failed"},
      {"send: a plan's read malformed", {"--garble", "?P"}, {"send", sample, "--device", "{sim}", "--dry-run"}, 1,
       "receiving a pattern failed"},
      {"send: the read-back differs", {"--corrupt-step", "0:2"},
       {"send", sample, "--device", "{sim}", "--verify", "--no-backup"}, 1,
       "table 1, step 3: sent 08:30:00 / read back 08:31:00"},
      {"restore: no backup", {}, {"restore", garbage, "--device", "{sim}"}, 1, "garbage.dat: "},
      {"restore: connect refused", {"--refuse", "!C"}, {"restore", sample, "--device", "{sim}"}, 1,
       "the device refused the connection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimProcess sim(c.faults, config.path());
    ASSERT_FALSE(sim.Path().empty());
    // The args are copied and "{sim}" replaced, because the pseudo-terminal path is known only
    // once the simulator has started.
    std::vector<std::string> args = c.args;
    for (auto& a : args) {
      if (a == "{sim}") a = sim.Path();
    }
    const RunResult r = Varnel(args);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    std::string words = r.err;
    // Every copy of the non-ASCII file path is removed before the check, since a file's name is
    // the one non-English text the message may quote. The search restarts at 0 after each erase.
    for (size_t at; (at = words.find(named)) != std::string::npos;) words.erase(at, named.size());
    EXPECT_TRUE(std::all_of(words.begin(), words.end(), [](char ch) { return (ch & 0x80) == 0; })) << r.err;
  }
}

// With --exit-on-close the simulator keeps running while nobody has used the port, and exits by
// itself within 5 s once one clock command has closed it.
TEST_F(LinkCli, SimulatorStopsWhenTheProgramClosesIfAsked) {
  SimProcess sim({"--exit-on-close"}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  EXPECT_FALSE(sim.WaitExit(200));  // nobody has talked yet
  EXPECT_EQ(Varnel({"clock", "--device", sim.Path()}).exit_code, 0);
  EXPECT_TRUE(sim.WaitExit(5000));
  EXPECT_EQ(sim.Stop(), 0);
}

}  // namespace
}  // namespace varnel::test
