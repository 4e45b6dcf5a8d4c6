// varnel day and varnel check, run as processes on a small data file: their
// lines, the choice of the area, and the exits of errors and bad usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace varnel {
namespace {

using test::RunResult;
using test::RunVarnel;

const std::string kViews = std::string(VARNEL_TEST_DATA_DIR) + "/views.dat";
// A settings file whose area is 大阪. The day case that reads it must match the output of --area 27.
const std::string kOsakaCfg = std::string(VARNEL_TEST_DATA_DIR) + "/views_osaka.cfg";

// The expected day output for 東京 on 2025/01/01. The header line holds the date, the table,
// sunrise, sunset and the area, separated by tabs. After it comes one line per step in time order.
// The last column marks a step that will not run, as on the 17:03 line.
const std::string kNewYearTokyo =
    "2025/01/01(水)\t時間表 1\t日出 06:50\t日没 16:38\t東京\n"
    "16:08:00\tステップ1\tパターン1\t#1\t接点出力\tO_______________\t\t\n"
    "16:18:00\tステップ1\tパターン1\t#2\tシリアル1送出\t\"P1\",0x0D\t\t\n"
    "17:00:00\tステップ2\tパターン2\t#1\tシリアル2送出\t\t\t\n"
    "17:03:00\tステップ1\tパターン1\t#3\t接点出力\tX_______________\t\t実行されない\n";

TEST(VarnelViews, LinesForEachWayOfNamingTheArea) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int exit_code = 0;
  };
  // The 大阪 output is taken from a real run with area 27 rather than written out. Only its start
  // and its area name are checked here, and the --cfg case must then reproduce it byte for byte.
  const RunResult osaka = RunVarnel({"day", kViews, "2025/01/01", "--area", "27"});
  ASSERT_EQ(osaka.exit_code, 0) << osaka.err;
  // rfind with a start position of 0 works as a starts-with test.
  ASSERT_EQ(osaka.out.rfind("2025/01/01(水)\t時間表 1\t", 0), 0u);
  ASSERT_NE(osaka.out.find("\t大阪\n"), std::string::npos);
  // The unpadded date 2025/1/1 gives the same lines as 2025/01/01. With no area given, the day
  // command falls back to 東京 and exits 0, and only a note on standard error says so. The check
  // command exits 1 when it has a finding.
  const Case cases[] = {
      {"day by area number", {"day", kViews, "2025/01/01", "--area", "13"}, kNewYearTokyo, ""},
      {"day by area name", {"day", kViews, "2025/1/1", "--area", "東京"}, kNewYearTokyo, ""},
      {"day, 東京 when no area is given", {"day", kViews, "2025/01/01"}, kNewYearTokyo,
       "varnel day: no --area or --cfg given, using 東京 (13)\n"},
      {"day, the settings file's area", {"day", "--cfg", kOsakaCfg, kViews, "2025/01/01"}, osaka.out, ""},
      {"check", {"check", kViews, "2025", "--area", "13"},
       "時間表 1 ステップ 1: パターン 1 の #1 以降が実行されない日があります (106日)\n"
       "1件の指摘があります\n",
       "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// day fails with 1; check, a question, has trouble with 2.
TEST(VarnelViews, ErrorsExitOneAndBadUsageTwo) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
  };
  // Giving both --area and --cfg, using area 49, leaving --area without a value, using year 2200,
  // or adding an extra argument are all usage errors and exit 2.
  const Case cases[] = {
      {{"day", kViews + ".missing", "2025/01/01", "--area", "13"}, 1},
      {{"day", kViews, "2025/01/01", "--cfg", kViews}, 1},  // not a settings file
      {{"check", kViews + ".missing", "2025", "--area", "13"}, 2},
      {{"day", kViews, "2025/02/30"}, 2},
      {{"day", kViews}, 2},
      {{"day", kViews, "2025/01/01", "--area", "13", "--cfg", kOsakaCfg}, 2},
      {{"day", kViews, "2025/01/01", "--area", "49"}, 2},
      {{"day", kViews, "2025/01/01", "--area"}, 2},
      {{"check", kViews, "20x5"}, 2},
      {{"check", kViews, "2200", "--area", "13"}, 2},
      {{"check", kViews, "2025", "extra"}, 2},
  };
  for (const auto& c : cases) {
    std::string trace;
    // The cases carry no names, so the trace is the argument list joined by spaces.
    for (const auto& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
}

// The usage text must show --area and --cfg as alternatives for both the day and the check
// commands.
TEST(VarnelViews, UsageNamesEveryOption) {
  const RunResult r = RunVarnel({"--help"});
  ASSERT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("varnel day FILE.dat DATE [--area AREA | --cfg FILE.cfg]"), std::string::npos);
  EXPECT_NE(r.out.find("varnel check FILE.dat YEAR [--area AREA | --cfg FILE.cfg]"), std::string::npos);
}

}  // namespace
}  // namespace varnel
