// The parameter command of the varnel command line, run as a process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace {

using varnel::test::RunResult;
using varnel::test::RunVarnel;

// Each case runs `varnel param` on a text and expects the byte count, then the bytes in hex. Empty
// items are skipped ("1,,2" gives two bytes), and fifteen bytes is still accepted. After "--" a
// text that starts with dashes is read as text, not as an option.
TEST(VarnelParam, TextToBytes) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"param", "\"P1\",0x0D"}, "3: 50 31 0D\n"},
      {{"param", ""}, "0:\n"},
      {{"param", "1,,2"}, "2: 01 02\n"},
      {{"param", "\"あ\""}, "1: 42\n"},
      {{"param", "--", "\"--a\""}, "3: 2D 2D 61\n"},
      {{"param", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,255"}, "15: 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E FF\n"},
  };
  for (const auto& c : cases) {
    // The last argument labels a failure; it is the text even when "--" comes before it.
    SCOPED_TRACE(c.args.back());
    const RunResult r = RunVarnel(c.args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// With --bytes the hex bytes are turned back into text. Case and extra spaces don't matter,
// one-digit bytes are read, a quote is doubled inside quotes, and bytes outside a quoted run print
// as 0xNN.
TEST(VarnelParam, BytesToText) {
  struct Case {
    const char* bytes;
    const char* out;
  } cases[] = {
      {"50 31 0D", "\"P1\",0x0D\n"},
      {"90 3c 7f", "0x90,0x3C,0x7F\n"},
      {"", "\n"},
      {" 61  22 62 ", "\"a\"\"b\"\n"},
      {"1 2 3 4 5 6 7 8 9 A B C D E F", "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,0x0B,0x0C,0x0D,0x0E,0x0F\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const RunResult r = RunVarnel({"param", "--bytes", c.bytes});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// A text that reads but gives no valid parameter exits 1, with nothing on stdout and exactly one
// message line.
TEST(VarnelParam, RejectedTextsFailWithTheMessage) {
  struct Case {
    const char* text;
    const char* err;
  } cases[] = {
      {"1,300", "varnel param: not a valid parameter text\n"},
      {"-1", "varnel param: not a valid parameter text\n"},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "varnel param: the parameter has more than 15 bytes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RunResult r = RunVarnel({"param", c.text});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// Usage errors exit 2: a missing or extra text, a --bytes value that is missing, not hex, over two
// digits or over fifteen bytes, an unknown option, or "--" alone.
TEST(VarnelParam, BadArgumentsPrintUsageAndExitTwo) {
  const std::vector<std::string> cases[] = {
      {"param"},
      {"param", "a", "b"},
      {"param", "--bytes"},
      {"param", "--bytes", "5G"},
      {"param", "--bytes", "100"},
      {"param", "--bytes", "1 2 3 4 5 6 7 8 9 A B C D E F 10"},
      {"param", "--bits", "1"},
      {"param", "--"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const RunResult r = RunVarnel(args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("varnel param: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: varnel param"), std::string::npos) << r.err;
  }
}

TEST(VarnelParam, ListedInTheHelp) {
  const RunResult r = RunVarnel({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("varnel param"), std::string::npos);
}

}  // namespace
