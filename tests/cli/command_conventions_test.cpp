// The conventions every `varnel` command follows, checked for each command
// that registers itself (a command added later is checked without an edit
// here): --help and -h, refused options, and a usage text that names every
// option the command's source reads.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/io/file_error.h"
#include "tests/support/processes.h"

namespace {

using varnel::cli::Command;
using varnel::cli::CommandIo;
using varnel::cli::Commands;
using varnel::cli::UsageError;
using varnel::cli::UsageOption;
using varnel::cli::UsageOptions;
using varnel::cli::UsageText;
using varnel::test::ReadFile;
using varnel::test::RunResult;
using varnel::test::RunVarnel;

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

TEST(UsageOptions, ReadFromTheUsageText) {
  struct Case {
    const char* usage;
    std::vector<UsageOption> options;
  } cases[] = {
      {"", {}},
      {"FILE.dat", {}},
      {"[--numbers]", {{"--numbers", false}}},
      {"AREA YEAR [-o FILE.csv]", {{"-o", true}}},
      {"(--port N | --device PATH) [--time hh:mm:ss]", {{"--port", true}, {"--device", true}, {"--time", true}}},
      {"[--] TEXT | --bytes \"50 31 0D\"", {{"--bytes", true}}},
      {"[--quiet] FILE.dat", {{"--quiet", false}}},
      {"[--all|--one N]", {{"--all", false}, {"--one", true}}},
      {"-v -o FILE -v", {{"-v", false}, {"-o", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usage);
    EXPECT_EQ(UsageOptions(c.usage), c.options);
  }
}

// What a command was given, run in this process.
struct Recorded {
  std::vector<std::string> args;
  bool ran = false;
};

TEST(RunCommand, HelpOptionsAndOperands) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string given;   // the arguments the command got, joined
    std::string out;     // "" or "usage" for the usage text
    const char* err_has;
  } cases[] = {
      {{"a.dat"}, 0, "a.dat", "", ""},
      {{"--help"}, 0, "-", "usage", ""},
      {{"-h"}, 0, "-", "usage", ""},
      {{"a.dat", "--cfg", "x.cfg", "--help"}, 0, "-", "usage", ""},
      {{"--quiet", "a.dat"}, 0, "--quiet a.dat", "", ""},
      {{"--cfg", "-weird.cfg", "a.dat"}, 0, "--cfg -weird.cfg a.dat", "", ""},
      {{"--cfg", "--help"}, 0, "--cfg --help", "", ""},  // the value of --cfg
      {{"-1"}, 0, "-1", "", ""},                          // a negative number is an operand
      {{"--", "--help", "-x"}, 0, "--help -x", "", ""},  // -- ends the options and is taken away
      {{"--bogus"}, 2, "-", "", "varnel t: unknown option '--bogus'\nusage: varnel t [--quiet] [--cfg FILE] FILE"},
      {{"a.dat", "-x"}, 2, "-", "", "unknown option '-x'"},
      {{"--cfg=x.cfg"}, 2, "-", "", "unknown option '--cfg=x.cfg'"},
      {{"--", "--", "x"}, 0, "-- x", "", ""},
      {{"bad"}, 2, "bad", "", "varnel t: the file is bad\nusage: varnel t"},
      {{"throws"}, 1, "throws", "", "varnel t: x.dat: cannot save it (No space left on device)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    Recorded rec;
    const Command t{"t", "[--quiet] [--cfg FILE] FILE", "a test command",
                    [&rec](const std::vector<std::string>& args, CommandIo&) {
                      rec.ran = true;
                      rec.args = args;
                      if (!args.empty() && args[0] == "bad") throw UsageError{"the file is bad"};
                      if (!args.empty() && args[0] == "throws") {
                        throw varnel::FileError("x.dat", varnel::FileAction::Save, varnel::FileReason::System, ENOSPC);
                      }
                      return 0;
                    }};
    std::ostringstream out, err;
    CommandIo io{out, err};
    EXPECT_EQ(varnel::cli::RunCommand(t, c.args, io), c.exit_code);
    EXPECT_EQ(rec.ran ? Joined(rec.args) : "-", c.given);
    EXPECT_EQ(out.str(), c.out == "usage" ? UsageText(t) : c.out);
    EXPECT_NE(err.str().find(c.err_has), std::string::npos) << err.str();
  }
}

TEST(RunCommand, ACommandThatNamesTheEndOfOptionsReadsItItself) {
  std::vector<std::string> given;
  const Command t{"t", "[--] TEXT", "", [&given](const std::vector<std::string>& args, CommandIo&) {
                    given = args;
                    return 0;
                  }};
  std::ostringstream out, err;
  CommandIo io{out, err};
  EXPECT_EQ(varnel::cli::RunCommand(t, {"--", "--x"}, io), 0);
  EXPECT_EQ(given, (std::vector<std::string>{"--", "--x"}));
}

TEST(RegisteredCommands, AnswerHelpAndRefuseUnknownOptions) {
  ASSERT_FALSE(Commands().empty());
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    for (const char* help : {"--help", "-h"}) {
      const RunResult r = RunVarnel({c.name, help});
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(r.out, UsageText(c));
      EXPECT_EQ(r.err, "");
    }
    const RunResult bogus = RunVarnel({c.name, "--no-such-option"});
    EXPECT_EQ(bogus.exit_code, 2);
    EXPECT_EQ(bogus.out, "");
    EXPECT_NE(bogus.err.find("unknown option '--no-such-option'"), std::string::npos) << bogus.err;
    EXPECT_FALSE(c.summary.empty());
  }
}

// Option names a command's source reads: string literals that are an option
// and nothing else ("--cfg", "-o"), and the options of the shared readers it
// calls.
std::set<std::string> OptionsReadBySource(const std::string& source) {
  static const std::map<std::string, std::vector<std::string>> kSharedReaders = {
      {"TakePortChoice(", {"--port", "--device"}},
  };
  std::set<std::string> found;
  static const std::regex literal(R"re("(--?[a-z][a-z0-9-]*)")re");
  for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
    found.insert((*it)[1]);
  }
  for (const auto& [call, options] : kSharedReaders) {
    if (source.find(call) != std::string::npos) found.insert(options.begin(), options.end());
  }
  found.erase("--help");
  found.erase("-h");
  return found;
}

// The text of the file that registered a command. A compiler cache may give
// its name relative to the folder where the compiler ran, which may be the
// build folder of another checkout: then its path inside the source tree is
// what follows the leading "..".
std::string SourceOf(const std::string& source_file) {
  const std::filesystem::path p(source_file);
  if (p.is_absolute()) return ReadFile(p);
  const std::filesystem::path in_build = std::filesystem::path(VARNEL_BINARY_DIR) / p;
  if (std::filesystem::exists(in_build)) return ReadFile(in_build);
  std::filesystem::path in_tree;
  for (const auto& part : p) {
    if (!(in_tree.empty() && part == "..")) in_tree /= part;
  }
  return ReadFile(std::filesystem::path(VARNEL_SOURCE_DIR) / in_tree);
}

TEST(RegisteredCommands, UsageNamesEveryOptionTheSourceReads) {
  // Commands registered from one file share its options.
  std::map<std::string, std::set<std::string>> named_by_file;
  for (const Command& c : Commands()) {
    // The file that registered the command, which names it.
    EXPECT_NE(SourceOf(c.source_file).find("\"" + c.name + "\""), std::string::npos) << c.source_file;
    for (const auto& o : UsageOptions(c.usage)) named_by_file[c.source_file].insert(o.name);
  }
  for (const auto& [file, named] : named_by_file) {
    SCOPED_TRACE(file);
    const std::string source = SourceOf(file);
    ASSERT_FALSE(source.empty());
    for (const auto& option : OptionsReadBySource(source)) {
      EXPECT_TRUE(named.count(option)) << option << " is read but not named in the usage";
    }
  }
}

TEST(RegisteredCommands, ListedByTheProgramsHelp) {
  const RunResult r = RunVarnel({"--help"});
  ASSERT_EQ(r.exit_code, 0);
  for (const Command& c : Commands()) {
    EXPECT_NE(r.out.find("  varnel " + c.name + (c.usage.empty() ? "" : " ") + c.usage + "\n"), std::string::npos)
        << c.name;
  }
  const RunResult v = RunVarnel({"--version"});
  EXPECT_EQ(v.exit_code, 0);
  EXPECT_EQ(v.out.rfind("varnel ", 0), 0u) << v.out;
}

}  // namespace
