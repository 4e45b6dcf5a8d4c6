// varnel overlaps and varnel never-run, run as processes on a small data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace varnel {
namespace {

using test::RunResult;
using test::RunVarnel;

// The data file is read from the folder that the VARNEL_TEST_DATA_DIR macro names, so each case
// below depends on that file's contents.
const std::string kTools = std::string(VARNEL_TEST_DATA_DIR) + "/tools.dat";

// Each case runs varnel as a process and compares its whole standard output. The exit status only
// says whether anything was found, and standard error must stay empty either way, so a finding is
// not an error.
TEST(VarnelTools, LinesThenStatus) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    int exit_code;  // 1 found, 0 nothing found
  };
  // Leaving out the every-year entries turns all seven overlaps of 2025–2026 into none, so each of
  // them involves an every-year entry. The area can be a name (東京) or a number (13). The date can
  // be written with slashes or with hyphens. Table 32 is the highest one accepted.
  const Case cases[] = {
      {"overlaps of two years",
       {"overlaps", kTools, "2025", "2026"},
       "2025/01/01(水)  1 2\n"
       "2025/05/03(土)  3 4\n2025/05/04(日)  3 4\n2025/05/05(月)  3 4\n"
       "2026/05/03(日)  3 4\n2026/05/04(月)  3 4\n2026/05/05(火)  3 4\n"
       "7箇所の重複があります\n",
       1},
      {"overlaps of one year", {"overlaps", kTools, "2026"},
       "2026/05/03(日)  3 4\n2026/05/04(月)  3 4\n2026/05/05(火)  3 4\n3箇所の重複があります\n", 1},
      {"overlaps without every-year entries", {"overlaps", "--no-every-year", kTools, "2025", "2026"},
       "重複はありません\n", 0},
      {"never-run by area name",
       {"never-run", kTools, "1", "東京", "2025/01/01"},
       "2025/01/01(水)  日出 06:50  日没 16:38\n"
       "#  3 06:00:00: パターン 1 - # 2 以降は実行されません\n"
       "#  4 06:20:00: パターン 2 - # 1 以降は実行されません\n"
       "#  1 06:50:00: パターン 3 - # 3 以降は実行されません\n"
       "3箇所で実行されないパターン・ステップがあります\n",
       1},
      {"never-run of an empty table", {"never-run", kTools, "32", "13", "2025-01-01"},
       "2025/01/01(水)  日出 06:50  日没 16:38\n実行されないパターン・ステップはありません\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunVarnel(c.args);
    // Appending standard error means a wrong exit status also shows the message that came with it.
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// Every bad input here exits 2 and prints nothing on standard output. Each message is checked only
// for a part that names the offending argument or the usage line, so the wording around that part
// can change freely.
TEST(VarnelTools, ErrorsAndBadUsage) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exit_code;
    std::string err_part;
  };
  // Tables 0 and 33 are the nearest values on each side of the accepted range 1..32. The date
  // 2025/02/30 is shaped correctly but does not exist.
  const Case cases[] = {
      {"overlaps: no such file", {"overlaps", "/nonexistent/x.dat", "2025"}, 2, "x.dat"},
      {"overlaps: a year missing", {"overlaps", kTools}, 2, "usage: varnel overlaps"},
      {"overlaps: not a year", {"overlaps", kTools, "MMXXV"}, 2, "FIRST-YEAR 'MMXXV' is not a number"},
      {"overlaps: a year out of range", {"overlaps", kTools, "2025", "9999"}, 2, "LAST-YEAR '9999' is outside"},
      {"overlaps: unknown option", {"overlaps", kTools, "2025", "--every"}, 2, "--every"},
      {"never-run: no such file", {"never-run", "/nonexistent/x.dat", "1", "13", "2025/01/01"}, 2, "x.dat"},
      {"never-run: table 0", {"never-run", kTools, "0", "13", "2025/01/01"}, 2, "TABLE '0' is outside 1..32"},
      {"never-run: table 33", {"never-run", kTools, "33", "13", "2025/01/01"}, 2, "TABLE '33' is outside 1..32"},
      {"never-run: no area 49", {"never-run", kTools, "1", "49", "2025/01/01"}, 2, "AREA '49' is no area"},
      {"never-run: an impossible date", {"never-run", kTools, "1", "13", "2025/02/30"}, 2,
       "DATE '2025/02/30' is not a valid date"},
      {"never-run: a date missing", {"never-run", kTools, "1", "13"}, 2, "usage: varnel never-run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace varnel
