// The exit codes every `varnel` command gives, run as processes: a question
// (compare, check, overlaps, never-run) exits 0 when it finds nothing, 1 when
// it finds something, 2 on trouble; every other command 0 done, 1 failed,
// 2 bad usage, and bad usage always shows the usage line. Arguments are
// checked before any port is opened.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace varnel::test {
namespace {

const std::string kData = VARNEL_TEST_DATA_DIR;
const std::string kTools = kData + "/tools.dat";
const std::string kViews = kData + "/views.dat";
const std::string kSample = kData + "/sample.dat";

// One table, one step, one record, every day of every year: nothing for a
// question to find.
const char* const kCleanProgramme =
    "[Schedule]\r\nSize=1\r\nData1=XXXX/01/01,XXXX/12/31,0x007f,0x0000,0\r\n"
    "[TimeTable1]\r\nSize=1\r\nStep1=1,08:00:00,0\r\nRem1=\r\n"
    "[Pattern1]\r\nSize=1\r\nRecord1=1,00:00:00,0x01,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"
    "0x00,0x00,0x00,0x00\r\nRem1=\r\n";
// A clean programme with a key a save would drop: read with a note.
const std::string kIncompleteProgramme = std::string(kCleanProgramme) + "Color=red\r\n";

bool Ascii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

class ExitCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(clean_, kCleanProgramme);
    WriteBytes(incomplete_, kIncompleteProgramme);
  }
  TempDir dir_;
  const std::string clean_ = dir_.File("clean.dat");
  const std::string incomplete_ = dir_.File("incomplete.dat");
  const std::string missing_ = dir_.File("missing.dat");
};

TEST_F(ExitCodes, EveryCommandsOutcomes) {
  // "{sim}" stands for the simulated device's path; it holds sample.dat.
  SimProcess sim({"--load", kSample}, dir_.path());
  ASSERT_FALSE(sim.Path().empty());
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    bool usage;            // the usage line follows the message
    std::string err_has;   // a part of stderr ("" when stderr is empty)
  };
  const Case cases[] = {
      // compare
      {{"compare", "--device", "{sim}", kSample}, 0, false, ""},
      {{"compare", "--device", "{sim}", kTools}, 1, false, ""},
      {{"compare", "--device", "{sim}", missing_}, 2, false, "missing.dat: no such file"},
      {{"compare", "--device", "/nonexistent", kSample}, 2, false, "cannot open the port"},
      {{"compare", "--device", "{sim}"}, 2, true, "one data file is needed"},
      // check
      {{"check", clean_, "2025", "--area", "13"}, 0, false, ""},
      {{"check", kViews, "2025", "--area", "13"}, 1, false, ""},
      {{"check", incomplete_, "2025", "--area", "13"}, 2, false, "Color"},
      {{"check", missing_, "2025", "--area", "13"}, 2, false, "no such file"},
      {{"check", kViews, "2200", "--area", "13"}, 2, true, "YEAR '2200' is outside the years 1900..2199"},
      {{"check", kViews, "20x5", "--area", "13"}, 2, true, "YEAR '20x5' is not a number"},
      {{"check", kViews, "2025", "--area", "49"}, 2, true, "--area '49' is no area (0..48"},
      // overlaps
      {{"overlaps", kTools, "2025", "2026"}, 1, false, ""},
      {{"overlaps", "--no-every-year", kTools, "2025", "2026"}, 0, false, ""},
      {{"overlaps", kTools, "2026", "2025"}, 2, true, "LAST-YEAR '2025' is before FIRST-YEAR '2026'"},
      {{"overlaps", kTools, "0001"}, 2, true, "FIRST-YEAR '0001' is outside the years 1900..2199"},
      {{"overlaps", missing_, "2025"}, 2, false, "no such file"},
      {{"overlaps", incomplete_, "2025"}, 2, false, "Color"},
      // never-run
      {{"never-run", kTools, "1", "13", "2025/01/01"}, 1, false, ""},
      {{"never-run", kTools, "32", "13", "2025/01/01"}, 0, false, ""},
      {{"never-run", missing_, "1", "13", "2025/01/01"}, 2, false, "no such file"},
      {{"never-run", kTools, "33", "13", "2025/01/01"}, 2, true, "TABLE '33' is outside 1..32"},
      {{"never-run", kTools, "1", "13", "23:59"}, 2, true, "DATE '23:59' is a time of day, not a date"},
      // day: every bad date is bad usage, with the usage line
      {{"day", kViews, "2025/01/01", "--area", "13"}, 0, false, ""},
      {{"day", kViews, "23:59", "--area", "13"}, 2, true, "DATE '23:59' is a time of day, not a date"},
      {{"day", kViews, "9999/12/31", "--area", "13"}, 2, true, "DATE '9999/12/31' is outside the years 1900..2199"},
      {{"day", kViews, "0001/01/01", "--area", "13"}, 2, true, "DATE '0001/01/01' is outside the years"},
      {{"day", kViews, "2023/02/29", "--area", "13"}, 2, true, "DATE '2023/02/29' is not a valid date"},
      {{"day", kViews, "soon", "--area", "13"}, 2, true, "DATE 'soon' is not a valid date"},
      {{"day", missing_, "2025/01/01", "--area", "13"}, 1, false, "no such file"},
      {{"day", incomplete_, "2025/01/01", "--area", "13"}, 1, false, "Color"},
      // table-for
      {{"table-for", kSample, "2024/06/03"}, 0, false, ""},
      {{"table-for", kSample, "12:00"}, 2, true, "DATE '12:00' is a time of day"},
      {{"table-for", kSample, "1899/12/31"}, 2, true, "outside the years 1900..2199"},
      {{"table-for", missing_, "2024/06/03"}, 1, false, "no such file"},
      // holidays, sun, areas
      {{"holidays", "2025"}, 0, false, ""},
      {{"holidays", "1899"}, 2, true, "YEAR '1899' is outside the years 1900..2199"},
      {{"sun", "13", "2024"}, 0, false, ""},
      {{"sun", "49", "2024"}, 2, true, "AREA '49' is no area"},
      {{"sun", "13", "2200"}, 2, true, "YEAR '2200' is outside"},
      {{"areas"}, 0, false, ""},
      {{"areas", "1"}, 2, true, "no arguments expected"},
      // clock: a bad time is told before the port is opened
      {{"clock", "--device", "{sim}", "--time", "12:00:00"}, 0, false, ""},
      {{"clock", "--device", "/nonexistent", "--time", "25:00:00"}, 2, true,
       "--time '25:00:00' is not a valid time of day (hh:mm:ss)"},
      {{"clock", "--device", "/nonexistent", "--time", "2025/01/01"}, 2, true, "is not a valid time of day"},
      {{"clock", "--device", "/nonexistent"}, 1, false, "cannot open the port /nonexistent"},
      // files
      {{"print", clean_}, 0, false, ""},
      {{"print", missing_}, 1, false, "no such file"},
      {{"print"}, 2, true, "one data file is needed"},
      {{"copy", missing_, dir_.File("out.dat")}, 1, false, "no such file"},
      {{"send", missing_, "--device", "/nonexistent"}, 1, false, "no such file"},
      {{"send", incomplete_, "--device", "/nonexistent"}, 1, false, "Color"},
      {{"send", kSample}, 2, true, "give either --port N or --device PATH"},
      {{"receive", "--device", "/nonexistent"}, 2, true, "-o FILE.dat is needed"},
      {{"receive", "--device", "/nonexistent", "-o", dir_.File("r.dat")}, 1, false, "cannot open the port"},
      // param, settings, ports
      {{"param", "0x41"}, 0, false, ""},
      {{"param", "300"}, 1, false, "not a valid parameter text"},
      {{"param"}, 2, true, "a parameter text is missing"},
      {{"settings", "get", "Option", "NoSuchKey"}, 1, false, ""},
      {{"settings", "remove", "Option"}, 2, true, "unknown action"},
      {{"ports", "--numbers"}, 0, false, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    std::string trace;
    for (auto& a : args) {
      if (a == "{sim}") a = sim.Path();
      trace += a + " ";
    }
    SCOPED_TRACE(trace);
    const RunResult r = RunVarnel(args, dir_.path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    if (c.err_has.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
    }
    EXPECT_EQ(r.err.find("\nusage: varnel " + args[0]) != std::string::npos, c.usage) << r.err;
    // The command line's own words are English; these cases quote no data
    // that is not.
    EXPECT_TRUE(Ascii(r.err)) << r.err;
  }
}

// Whether `path` was opened while `run` ran (inotify watches the file).
template <typename Run>
bool OpenedDuring(const std::string& path, Run run) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return true;
  ::inotify_add_watch(fd, path.c_str(), IN_OPEN);
  run();
  char buf[4096];
  const bool opened = ::read(fd, buf, sizeof buf) > 0;
  ::close(fd);
  return opened;
}

// A bad argument is told without opening the port, by number or by path.
TEST_F(ExitCodes, BadArgumentsOpenNoPort) {
  const std::string device = dir_.File("tty");
  WriteBytes(device, "");
  fs::create_directory(dir_.File("ports"));
  fs::create_symlink(device, dir_.File("ports/COM5"));
  const std::vector<std::vector<std::string>> bad = {
      {"clock", "--device", device, "--time", "25:00:00"},
      {"clock", "--port", "5", "--time", "25:00:00"},
      {"clock", "--port", "5", "--time", "9:60"},
      {"compare", "--port", "5", missing_},
      {"send", incomplete_, "--port", "5"},
      {"send", missing_, "--device", device},
      {"restore", missing_, "--port", "5"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + " " + args.back());
    RunResult r;
    EXPECT_FALSE(OpenedDuring(device, [&] { r = RunVarnel(args, dir_.path()); })) << r.err;
    EXPECT_NE(r.exit_code, 0);
  }
  // The watch sees an open: a good time opens the port (which is no
  // terminal, so the command fails there).
  RunResult r;
  EXPECT_TRUE(OpenedDuring(device, [&] { r = RunVarnel({"clock", "--port", "5", "--time", "12:00:00"}, dir_.path()); }));
  EXPECT_EQ(r.exit_code, 1) << r.err;
}

// --help of every command and of the program says what its exit codes mean.
TEST(ExitCodesHelp, SaidByEveryHelp) {
  const struct {
    const char* command;
    const char* says;
  } cases[] = {
      {"compare", "exit status: 0 nothing found, 1 found, 2 trouble"},
      {"check", "exit status: 0 nothing found, 1 found, 2 trouble"},
      {"overlaps", "exit status: 0 nothing found, 1 found, 2 trouble"},
      {"never-run", "exit status: 0 nothing found, 1 found, 2 trouble"},
      {"day", "exit status: 0 done, 1 failed, 2 bad usage"},
      {"send", "exit status: 0 done, 1 failed, 2 bad usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const RunResult r = RunVarnel({c.command, "--help"});
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  const RunResult all = RunVarnel({"--help"});
  EXPECT_NE(all.out.find("(check, compare, never-run, overlaps) exit 0 when they find nothing"), std::string::npos)
      << all.out;
  EXPECT_NE(all.out.find("A YEAR, and the year of a DATE, is 1900..2199"), std::string::npos) << all.out;
}

}  // namespace
}  // namespace varnel::test
