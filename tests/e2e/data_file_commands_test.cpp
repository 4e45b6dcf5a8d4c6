// The data file commands of the varnel command line, run as a process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/io/text_codec.h"
#include "tests/support/processes.h"

namespace varnel {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kSample = std::string(VARNEL_TEST_DATA_DIR) + "/sample.dat";

using test::RunResult;
using test::RunVarnel;

TEST(VarnelPrint, SampleMatchesTheStoredText) {
  const RunResult r = RunVarnel({"print", kSample});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, ReadBytes(std::string(VARNEL_TEST_DATA_DIR) + "/sample_print.txt"));
  EXPECT_EQ(r.err, "");
}

TEST(VarnelCopy, SavesTheSameProgrammeAsSaveAsDoes) {
  TempDir dir;
  const RunResult copy = RunVarnel({"copy", kSample, dir.File("a.dat")});
  ASSERT_EQ(copy.exit_code, 0) << copy.err;
  const RunResult print = RunVarnel({"print", dir.File("a.dat")});
  EXPECT_EQ(print.out, ReadBytes(std::string(VARNEL_TEST_DATA_DIR) + "/sample_print.txt"));
  // A new file holds only what the program knows; the sample's own extra
  // section stays behind, as with Save As.
  const std::string bytes = ReadBytes(dir.File("a.dat"));
  EXPECT_EQ(bytes.find("[Memo]"), std::string::npos);
  EXPECT_EQ(bytes.rfind("[General]\r\nVersion=", 0), 0u);

  // Saving over an existing file keeps that file's unknown sections ahead.
  WriteBytes(dir.File("b.dat"), "[Memo]\r\nAuthor=\x90\xDD\x94\xF5\x89\xDB\r\n");
  ASSERT_EQ(RunVarnel({"copy", dir.File("a.dat"), dir.File("b.dat")}).exit_code, 0);
  EXPECT_EQ(ReadBytes(dir.File("b.dat")),
            "[Memo]\r\nAuthor=\x90\xDD\x94\xF5\x89\xDB\r\n" + bytes);
}

// The file saved over keeps its other sections; when they hold bytes that
// are no text, a save would write them as U+FFFD (and, since CP932 cannot
// carry that, the whole file as UTF-16). copy refuses instead, naming the
// file and the first such line, and leaves the file byte for byte.
TEST(VarnelDataCommands, CopyRefusesToSaveOverAFileWithBytesOfNoEncoding) {
  TempDir dir;
  const std::string out = dir.File("b.dat");
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"no byte order mark", "[Memo]\r\nAuthor=\x90\xDD\x94\xF5\x89\xDB\xFF\xFE\r\n",
       "line 2 holds bytes that are neither UTF-8 nor CP932"},
      {"after a UTF-8 mark", "\xEF\xBB\xBF[Memo]\r\nTitle=ok\r\nAuthor=\xFF\r\n", "line 3 holds bytes that are no UTF-8"},
      {"in a programme", "[TimeTable1]\r\nSize=1\r\nStep1=1,08:00:00,0\r\nRem1=\x81\r\n",
       "line 4 holds bytes that are neither UTF-8 nor CP932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(out, c.bytes);
    const RunResult r = RunVarnel({"copy", kSample, out});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "varnel copy: " + out + ": cannot save it (" + c.reason + ")\n");
    EXPECT_EQ(ReadBytes(out), c.bytes);
  }
}

// A save reads the file it writes over first; when that fails, the save
// failed and says so. Only an input that cannot be read says "cannot read
// it". The receive talks to the simulated device and is told before it is
// asked anything.
TEST(VarnelDataCommands, AFailedSaveSaysSoEvenWhereItFailedReadingTheOldFile) {
  TempDir dir;
  WriteBytes(dir.File("plain"), "x");
  const std::string too_long = dir.File(std::string(300, 'a') + ".dat");
  const std::string through_file = dir.File("plain/out.dat");
  TempDir sim_config;
  test::SimProcess sim({"--load", kSample}, sim_config.path());
  ASSERT_FALSE(sim.Path().empty());
  const std::vector<std::string> receive = {"receive", "--device", sim.Path(), "-o"};
  auto with = [](std::vector<std::string> args, const std::string& last) {
    args.push_back(last);
    return args;
  };
  const struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"copy to a name too long", {"copy", kSample, too_long},
       "varnel copy: " + too_long + ": cannot save it (File name too long)\n"},
      {"copy to a path through a plain file", {"copy", kSample, through_file},
       "varnel copy: " + through_file + ": cannot save it (Not a directory)\n"},
      {"receive to a name too long", with(receive, too_long),
       "varnel receive: " + too_long + ": cannot save it (File name too long)\n"},
      {"receive to a path through a plain file", with(receive, through_file),
       "varnel receive: " + through_file + ": cannot save it (Not a directory)\n"},
      {"copy from a name too long", {"copy", too_long, dir.File("out.dat")},
       "varnel copy: " + too_long + ": cannot read it (File name too long)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"plain"});
  }
  EXPECT_EQ(sim.Log(), "");  // the device was asked nothing
}

TEST(VarnelTableFor, NamesTheTableOfADate) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024/01/02", "3\n"},  // every year, January 1-3
      {"2024/06/03", "1\n"},  // Monday in the dated range
      {"2024-06-01", "2\n"},  // Saturday
      {"2024/02/29", "4\n"},  // the every-year February 29
      {"2025/05/03", "-\n"},  // a holiday entry without a table
      {"2024/10/15", "-\n"},  // no entry applies
  };
  for (const auto& [date, expected] : cases) {
    SCOPED_TRACE(date);
    const RunResult r = RunVarnel({"table-for", kSample, date});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, expected);
  }
}

TEST(VarnelSun, WritesTheCsvExportInCp932) {
  TempDir dir;
  const RunResult shown = RunVarnel({"sun", "13", "2024"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  const RunResult saved = RunVarnel({"sun", "-o", dir.File("tokyo.csv"), "13", "2024"});
  ASSERT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  const std::string bytes = ReadBytes(dir.File("tokyo.csv"));
  // The same lines, each ended by CR LF, in CP932.
  std::string crlf;
  for (const char c : shown.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(bytes, EncodeCp932(crlf).value_or("not CP932"));
  EXPECT_NE(bytes.find("\x8C\xB3\x93\xFA"), std::string::npos);  // 元日 on January 1

  // A failed export keeps the previous file and says why.
  WriteBytes(dir.File("keep.csv"), "old");
  const RunResult failed = RunVarnel({"sun", "13", "2024", "-o", dir.File("none/x.csv")});
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_NE(failed.err.find(dir.File("none/x.csv")), std::string::npos) << failed.err;
  EXPECT_EQ(RunVarnel({"sun", "13", "2024", "-o"}).exit_code, 2);
  EXPECT_EQ(RunVarnel({"sun", "13", "-o", dir.File("a.csv")}).exit_code, 2);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"keep.csv", "tokyo.csv"}));
}

TEST(VarnelDataCommands, ErrorsGoToStderr) {
  TempDir dir;
  WriteBytes(dir.File("bad.dat"), "[Schedule]\r\nSize=1\r\nData1=2024/02/30,2024/03/01,0,0,0\r\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string in_err;
  };
  const Case cases[] = {
      {{"print", dir.File("none.dat")}, 1, dir.File("none.dat")},
      {{"print", dir.File("bad.dat")}, 1, "Data1"},
      {{"print", dir.path()}, 1, dir.path()},
      {{"print"}, 2, "usage"},
      {{"copy", kSample, dir.File("no/such/out.dat")}, 1, dir.File("no/such/out.dat")},
      {{"copy", dir.File("none.dat"), dir.File("out.dat")}, 1, dir.File("none.dat")},
      {{"table-for", kSample, "2024/13/01"}, 2, "DATE '2024/13/01' is not a valid date"},
      {{"day", kSample, "2024/02/30", "--area", "13"}, 2, "DATE '2024/02/30' is not a valid date"},
      {{"table-for", kSample}, 2, "usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, c.code);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.in_err), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

// A file that held what could not be read: the command tells it on stderr
// and exits 1, but still prints or copies what it could read; the copy then
// reads without a word.
TEST(VarnelDataCommands, IncompleteFilesAreToldAndTheRestIsUsed) {
  TempDir dir;
  WriteBytes(dir.File("in.dat"),
             "[Schedule]\r\nSize=3\r\nData1=2024/01/01,2024/12/31,0x007f,0x0000,40\r\n"
             "Data2=2024/1/1,2024/12/31,0,0,0\r\nData3=2024/01/01,2024/12/31,0,0,0\r\n"
             "[TimeTable1]\r\nSize=2\r\nStep1=1,08:00:00,0\r\nRem1=朝\r\nColor=red\r\n");
  RunResult r = RunVarnel({"print", dir.File("in.dat")});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("08:00:00"), std::string::npos) << r.out;
  for (const char* told : {"[Schedule] Data1", "[Schedule] Data2", "[TimeTable1] Step2", "Color"}) {
    EXPECT_NE(r.err.find(told), std::string::npos) << told << "\n" << r.err;
  }
  EXPECT_NE(r.err.find(dir.File("in.dat")), std::string::npos);

  r = RunVarnel({"table-for", dir.File("in.dat"), "2024/06/03"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "-\n");  // table number 40 reads as none

  // Sending it would give the device less than the operator meant: refused
  // before any port is opened.
  r = RunVarnel({"send", dir.File("in.dat"), "--device", "/dev/null"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("[Schedule] Data2"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("ポート"), std::string::npos) << r.err;

  r = RunVarnel({"copy", dir.File("in.dat"), dir.File("out.dat")});
  EXPECT_EQ(r.exit_code, 1);
  r = RunVarnel({"print", dir.File("out.dat")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("08:00:00"), std::string::npos);
}

// Each kind of note decides the heading and the exit: what a save loses
// exits 1 under "could not be read"; a year the device cannot keep is read
// and saved as the file has it, so print and copy tell it as a warning and
// exit 0. The copy keeps the year. A send refuses either before any port.
TEST(VarnelDataCommands, NotesASaveKeepsAreWarningsAndTheOthersFail) {
  const std::string lost = "could not be read and is lost when the file is saved over";
  const std::string warning = "varnel: warning: ";
  const struct {
    const char* name;
    std::string schedule;  // the lines after [Schedule]
    int exit;
    std::string note;
    bool lost_heading;
  } cases[] = {
      {"a start year before the device's", "Size=1\r\nData1=1999/01/01,2024/12/31,0x7f,0,1\r\n", 0,
       "[Schedule] Data1: the start year 1999 cannot be sent (2000..2099)", false},
      {"an end year after the device's", "Size=1\r\nData1=2024/01/01,2402/12/31,0x7f,0,1\r\n", 0,
       "[Schedule] Data1: the end year 2402 cannot be sent (2000..2099)", false},
      {"a table out of range", "Size=1\r\nData1=2024/01/01,2024/12/31,0x7f,0,40\r\n", 1,
       "[Schedule] Data1: the table number '40' is out of range (read as none)", true},
      {"a key a save drops", "Size=0\r\nColor=red\r\n", 1, "[Schedule] Color: lost when the file is saved over",
       true},
      {"a year and a loss", "Size=2\r\nData1=1999/01/01,2024/12/31,0x7f,0,1\r\nData2=2024/1/1,2024/12/31,0,0,0\r\n",
       1, "[Schedule] Data1: the start year 1999 cannot be sent (2000..2099)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string in = dir.File("in.dat");
    WriteBytes(in, "[Schedule]\r\n" + c.schedule);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"print", in}, std::vector<std::string>{"copy", in, dir.File("out.dat")},
          std::vector<std::string>{"table-for", in, "2024/06/03"}}) {
      SCOPED_TRACE(args[0]);
      const RunResult r = RunVarnel(args);
      EXPECT_EQ(r.exit_code, c.exit) << r.err;
      EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find(lost) != std::string::npos, c.lost_heading) << r.err;
      EXPECT_EQ(r.err.rfind(c.lost_heading ? "varnel: " + in : warning + in, 0), 0u) << r.err;
    }
    // The copy holds the entry's year as the file had it: it tells it again.
    if (c.exit == 0) {
      const RunResult again = RunVarnel({"print", dir.File("out.dat")});
      EXPECT_EQ(again.exit_code, 0);
      EXPECT_NE(again.err.find(c.note), std::string::npos) << again.err;
    }
    const RunResult send = RunVarnel({"send", in, "--device", "/dev/null"});
    EXPECT_EQ(send.exit_code, 1);
    EXPECT_NE(send.err.find(c.note), std::string::npos) << send.err;
    EXPECT_EQ(send.err.find("ポート"), std::string::npos) << send.err;
  }
}

// A programme saved as UTF-8 by an editor on Linux (no byte order mark)
// reads as UTF-8: print shows its comments, and copy saves the same CP932
// file as from the CP932 original.
TEST(VarnelDataCommands, Utf8FilesWithoutAMarkReadAsUtf8) {
  TempDir dir;
  WriteBytes(dir.File("utf8.dat"), DecodeFileBytes(ReadBytes(kSample)).text);
  RunResult r = RunVarnel({"print", dir.File("utf8.dat")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, ReadBytes(std::string(VARNEL_TEST_DATA_DIR) + "/sample_print.txt"));
  EXPECT_EQ(r.err, "");
  r = RunVarnel({"copy", dir.File("utf8.dat"), dir.File("from_utf8.dat")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(RunVarnel({"copy", kSample, dir.File("from_cp932.dat")}).exit_code, 0);
  EXPECT_EQ(ReadBytes(dir.File("from_utf8.dat")), ReadBytes(dir.File("from_cp932.dat")));
  EXPECT_EQ(DecodeFileBytes(ReadBytes(dir.File("from_utf8.dat"))).encoding, TextEncoding::kCp932);
}

// Bytes that are neither UTF-8 nor CP932: the commands read the rest, tell
// the first such line on stderr in English and exit 1.
TEST(VarnelDataCommands, BytesOfNoEncodingAreToldWithTheirLine) {
  TempDir dir;
  const std::string in = dir.File("in.dat");
  WriteBytes(in, "[TimeTable1]\r\nSize=1\r\nStep1=1,08:00:00,0\r\nRem1=朝の点灯\xFF\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"print", in}, std::vector<std::string>{"copy", in, dir.File("out.dat")}}) {
    SCOPED_TRACE(args[0]);
    const RunResult r = RunVarnel(args);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(in), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 4 holds bytes that are neither UTF-8 nor CP932 (they were read as U+FFFD)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("行目"), std::string::npos) << r.err;
  }
  EXPECT_NE(RunVarnel({"print", in}).out.find("朝の点灯\xEF\xBF\xBD"), std::string::npos);
}

// A file with no section of a data file (empty, cut short in its first
// line, of another kind) is not taken for an empty programme: every command
// refuses it with its name, writes nothing and opens no port.
TEST(VarnelDataCommands, AFileThatIsNoDataFileIsRefused) {
  TempDir dir;
  const std::string in = dir.File("in.dat");
  for (const std::string bytes : {"", "; Schedu", "\x89PNG\r\n\x1a\n"}) {
    SCOPED_TRACE(bytes);
    WriteBytes(in, bytes);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"copy", in, dir.File("out.dat")}, std::vector<std::string>{"print", in},
          std::vector<std::string>{"send", in, "--device", "/dev/null"}}) {
      const RunResult r = RunVarnel(args);
      EXPECT_EQ(r.exit_code, 1) << args[0];
      EXPECT_EQ(r.err, "varnel " + args[0] + ": " + in + ": not a data file\n");
      EXPECT_EQ(r.out, "");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

// A pipe or a folder as the file is refused at once with its name, for the
// data file, the CSV output and the settings file alike (a pipe would hang
// the command for ever).
TEST(VarnelDataCommands, PipesAndFoldersAreRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.dat");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.dat"));
  TempDir config;
  ASSERT_EQ(::mkfifo(config.File("varnel-utility.ini").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  const Case cases[] = {
      {{"print", fifo}, fifo},
      {{"copy", fifo, dir.File("out.dat")}, fifo},
      {{"copy", kSample, fifo}, fifo},
      {{"copy", kSample, dir.File("folder.dat")}, dir.File("folder.dat")},
      {{"sun", "13", "2026", "-o", fifo}, fifo},
      {{"settings", "get", "Option", "UsbPort"}, config.File("varnel-utility.ini")},
      {{"settings", "set", "Option", "UsbPort", "1"}, config.File("varnel-utility.ini")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const RunResult r = RunVarnel(c.args, config.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_LT(r.seconds, 10.0);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

// A save past the file-size limit (ulimit -f) fails as one onto a full disk
// does: told, exit 1, the old file whole and no temporary file beside it;
// the limit's signal does not end the program in the middle of the save.
TEST(VarnelCopy, ASavePastTheFileSizeLimitIsToldAndKeepsTheOldFile) {
  if (!test::OnPath("prlimit")) GTEST_SKIP() << "prlimit is not installed";
  TempDir dir, io;
  const std::string out = dir.File("out.dat");
  WriteBytes(out, "[Memo]\r\nKept=1\r\n");
  const std::vector<std::string> entries = dir.Entries();
  const pid_t pid = test::SpawnProcess({"prlimit", "--fsize=1024", "--", test::VarnelPath(), "copy", kSample, out},
                                       {{}, io.File("out"), io.File("err"), -1, -1, true});
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadBytes(io.File("err")).find(out + ": cannot save it (File too large)"), std::string::npos)
      << ReadBytes(io.File("err"));
  EXPECT_EQ(ReadBytes(out), "[Memo]\r\nKept=1\r\n");
  EXPECT_EQ(dir.Entries(), entries);
}

}  // namespace
}  // namespace varnel
