// The calendar commands of the varnel command line, run as a real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;

using varnel::test::RunResult;
using varnel::test::RunVarnel;

// Splits program output at newlines; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(CalendarCli, HolidaysOfAYearInDateOrder) {
  const RunResult r = RunVarnel({"holidays", "2019"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = Lines(r.out);
  // 2019 has 22 holidays. Each line begins with the full date, so plain string order of the lines
  // is date order.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.front(), "2019/01/01(火) 元日");
  EXPECT_EQ(lines[11], "2019/05/06(月) 振替え休日");
  EXPECT_EQ(lines.back(), "2019/11/23(土) 勤労感謝の日");
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
}

TEST(CalendarCli, AreasNumberedFromZero) {
  const RunResult r = RunVarnel({"areas"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = Lines(r.out);
  // 49 areas numbered 0 to 48, each line giving the number and the name.
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(lines[0], "0 北海道(札幌)");
  EXPECT_EQ(lines[13], "13 東京");
  EXPECT_EQ(lines[48], "48 宮古島");
}

TEST(CalendarCli, SunListAsCsvLinesByNumberOrName) {
  // Area number 13 and the name 東京 select the same area, so both runs must print the same list.
  for (const char* area : {"13", "東京"}) {
    SCOPED_TRACE(area);
    const RunResult r = RunVarnel({"sun", area, "2024"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto lines = Lines(r.out);
    // 366 days of 2024 plus the heading line.
    ASSERT_EQ(lines.size(), 367u);
    EXPECT_EQ(lines[0], R"x("日付","日出","日没","日照","備考")x");
    EXPECT_EQ(lines[1], R"x("01/01(月)","06:50","16:38","9:48","元日")x");
    EXPECT_EQ(lines[127], R"x("05/06(月)","04:44","18:32","13:48","振替え休日")x");
  }
}

TEST(CalendarCli, BadArgumentsExitWithTwo) {
  // Each says what is wrong and shows the usage.
  const std::vector<std::string> cases[] = {
      {"holidays", "1899"}, {"holidays", "2200"}, {"sun", "49", "2024"}, {"sun", "-1", "2024"},
      {"sun", "13", "1899"}, {"sun", "大阪府", "2024"}, {"holidays"}, {"holidays", "20x4"},
      {"sun", "13"}, {"areas", "1"},
  };
  // Each bad argument list must exit with 2, print nothing on standard output and write exactly
  // three lines to standard error, the second of them starting with the usage of the command named
  // first.
  for (const auto& args : cases) {
    std::string trace;
    for (const auto& a : args) trace += a + " ";
    SCOPED_TRACE(trace);
    const RunResult r = RunVarnel(args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(r.out.empty());
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 3u) << r.err;
    // rfind from position 0 can only match at the start, so this checks that the line begins with
    // the usage text.
    EXPECT_EQ(lines[1].rfind("usage: varnel " + args[0], 0), 0u) << r.err;
  }
}

}  // namespace
