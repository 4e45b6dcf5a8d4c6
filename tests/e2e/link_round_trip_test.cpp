// Receiving from and sending to the simulated device with the varnel
// command line: the programme arrives whole (comments stay on the PC).

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/processes.h"

namespace varnel::test {
namespace {

// The sample programme lives in the test data folder fixed at build time.
const fs::path kSample = fs::path(VARNEL_TEST_DATA_DIR) / "sample.dat";

// `varnel print` of a data file without the comments, which never travel:
// step and record lines keep their first four fields.
std::string PrintWithoutComments(const fs::path& file, const fs::path& config) {
  // Reduces `varnel print` output so that a programme read back from the device compares equal to
  // the file it came from. Header lines and lines outside the listed sections are kept whole.
  const RunResult r = RunVarnel({"print", file.string()}, config);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::istringstream in(r.out);
  std::string out;
  bool in_list = false;
  for (std::string line; std::getline(in, line);) {
    // Every header line resets the flag, so cutting applies to all sections except the one headed
    // "[スケジュール]" and to nothing before the first header.
    if (!line.empty() && line[0] == '[') in_list = line != "[スケジュール]";
    if (in_list && !line.empty() && line[0] != '[') {
      size_t at = 0;
      // Stops at the fourth tab: "a\tb\tc\td\tnote" keeps "a\tb\tc\td". A line with fewer than
      // four tabs ends at npos and is kept whole. The first search starts at index 1, so a tab at
      // index 0 is not counted.
      for (int tabs = 0; tabs < 4 && at != std::string::npos; ++tabs) at = line.find('\t', at + 1);
      if (at != std::string::npos) line.erase(at);
    }
    out += line + "\n";
  }
  return out;
}

class RoundTrip : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return config.File(name); }
  void WriteText(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  TempDir config;
};

// The simulator starts with the sample and a settings line loaded. The programme is compared
// without comments, and the settings file must arrive byte for byte with its CRLF.
TEST_F(RoundTrip, ReceiveGivesTheSimulatorsProgramme) {
  WriteText("device.cfg", "0401000501012F\r\n");
  SimProcess sim({"--com", "5", "--load", kSample.string(), "--cfg", File("device.cfg").string()}, config.path());
  ASSERT_FALSE(sim.Path().empty());

  const RunResult r = RunVarnel(
      {"receive", "--port", "5", "-o", File("got.dat").string(), "--cfg", File("got.cfg").string()}, config.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(PrintWithoutComments(File("got.dat"), config.path()), PrintWithoutComments(kSample, config.path()));
  EXPECT_EQ(ReadFile(File("got.cfg")), "0401000501012F\r\n");
  const std::string log = sim.Log();
  // The log must show the !C, !X and !P lines the receive wrote.
  EXPECT_NE(log.find("> !C<CR>"), std::string::npos);
  EXPECT_NE(log.find("> !X<CR>"), std::string::npos);
  EXPECT_NE(log.find("> !P<CR>"), std::string::npos);
}

// The simulator saves the programme and settings it ends up holding to the given files.
TEST_F(RoundTrip, SendLeavesTheSimulatorHoldingTheProgramme) {
  WriteText("mine.cfg", "0000000500002A\r\n");
  SimProcess sim({"--com", "6", "--save", File("device.dat").string(), "--save-cfg", File("device.cfg").string()},
                 config.path());
  ASSERT_FALSE(sim.Path().empty());

  const RunResult r =
      RunVarnel({"send", kSample.string(), "--cfg", File("mine.cfg").string(), "--port", "6"}, config.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string log = sim.Log();
  // The saved files are read only after the simulator has stopped with exit 0.
  ASSERT_EQ(sim.Stop(), 0);
  EXPECT_EQ(PrintWithoutComments(File("device.dat"), config.path()), PrintWithoutComments(kSample, config.path()));
  EXPECT_EQ(ReadFile(File("device.cfg")), "0000000500002A\r\n");
  // The settings file's content travels as the body of a ":I" line.
  EXPECT_NE(log.find("> :I0000000500002A<CR>"), std::string::npos);
  EXPECT_NE(log.find("> !X<CR>"), std::string::npos);
}

// Without --cfg no ":I" line is written at all.
TEST_F(RoundTrip, SendWithoutSettingsFileSendsNoSettings) {
  SimProcess sim({}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const RunResult r = RunVarnel({"send", kSample.string(), "--device", sim.Path()}, config.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(sim.Log().find("> :I"), std::string::npos);
}

// A refused time table line gives exit 1, yet the log shows the next table's line ":T0200" still
// being sent.
TEST_F(RoundTrip, RefusedAndUnansweredSends) {
  {
    SimProcess sim({"--refuse", ":T01"}, config.path());
    const RunResult r = RunVarnel({"send", kSample.string(), "--device", sim.Path()}, config.path());
    EXPECT_EQ(r.exit_code, 1);
    // The send went on with the next table.
    EXPECT_NE(sim.Log().find("> :T0200"), std::string::npos);
  }
  {
    // The sample sends 105 lines; the device goes silent before the last
    // three patterns: the first of them waits once and ends the send.
    SimProcess sim({"--hangup-after", "102"}, config.path());
    const RunResult r = RunVarnel({"send", kSample.string(), "--device", sim.Path(), "--no-backup"}, config.path());
    EXPECT_EQ(r.exit_code, 1);
    int warnings = 0;
    const std::string no_answer = "warning: no answer from the device";
    // Counts the warnings in stderr: exactly one, together with the 10 s bound, shows that the
    // send ended at the first unanswered line.
    for (size_t at = r.err.find(no_answer); at != std::string::npos; at = r.err.find(no_answer, at + 1)) {
      ++warnings;
    }
    EXPECT_EQ(warnings, 1) << r.err;
    EXPECT_LT(r.seconds, 10.0);
  }
  // A data file that does not exist gives exit 1 with its name in stderr.
  const RunResult missing = RunVarnel({"send", File("none.dat").string(), "--device", "/dev/null"}, config.path());
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("none.dat"), std::string::npos);
}

}  // namespace
}  // namespace varnel::test
