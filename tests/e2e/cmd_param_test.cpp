#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the built varnel with the arguments as given (no shell in between).
Result RunVarnel(const std::vector<std::string>& args) {
  char dir_template[] = "/tmp/varnel-param-XXXXXX";
  const char* dir = mkdtemp(dir_template);
  if (dir == nullptr) return {};
  const std::string out_path = std::string(dir) + "/out";
  const std::string err_path = std::string(dir) + "/err";
  const std::string exe = std::string(VARNEL_BINARY_DIR) + "/cli/varnel";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(127);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  Result r;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.code = WEXITSTATUS(status);
  r.out = Slurp(out_path);
  r.err = Slurp(err_path);
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  rmdir(dir);
  return r;
}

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
    SCOPED_TRACE(c.args.back());
    const Result r = RunVarnel(c.args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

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
    const Result r = RunVarnel({"param", "--bytes", c.bytes});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(VarnelParam, RejectedTextsFailWithTheMessage) {
  struct Case {
    const char* text;
    const char* err;
  } cases[] = {
      {"1,300", "不正な書式です\n"},
      {"-1", "不正な書式です\n"},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "バイト数が15以上です\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result r = RunVarnel({"param", c.text});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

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
    const Result r = RunVarnel(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("varnel param: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: varnel param"), std::string::npos) << r.err;
  }
}

TEST(VarnelParam, ListedInTheHelp) {
  const Result r = RunVarnel({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("varnel param"), std::string::npos);
}

}  // namespace
