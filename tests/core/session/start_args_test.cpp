/*
 * Checks ParseStartArgs against a table of command lines, each with the action, the file name and
 * the error message it should produce.
 */
#include "core/session/start_args.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(StartArgs, FileOptionsAndMistakes) {
  using A = StartArgs::Action;
  struct Case {
    std::vector<std::string> args;
    A action;
    std::string file;
    std::string error;
  };
  const Case cases[] = {
      {{}, A::Run, "", ""},
      {{"spring.dat"}, A::Run, "spring.dat", ""},
      {{"--", "-x.dat"}, A::Run, "-x.dat", ""},
      {{"-"}, A::Run, "-", ""},  // a file named "-", not an option
      {{"--help"}, A::Help, "", ""},
      {{"a.dat", "b.dat", "-h"}, A::Help, "", ""},  // help wins over a mistake
      {{"--version", "--bogus"}, A::Version, "", ""},
      {{"--bogus"}, A::Usage, "", "unknown option '--bogus'"},
      {{"a.dat", "b.dat"}, A::Usage, "a.dat", "one data file at most"},
      {{""}, A::Usage, "", "an empty file name"},
      {{"--", "--help"}, A::Run, "--help", ""},
  };
  for (const Case& c : cases) {
    const StartArgs got = ParseStartArgs(c.args);
    // Failures are labelled with the first argument, or "(none)" for an empty command line.
    const std::string name = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(got.action, c.action) << name;
    // The file is compared only for Run and Usage, so whatever the parser leaves there for Help
    // and Version is not checked.
    if (c.action == A::Run || c.action == A::Usage) {
      EXPECT_EQ(got.file, c.file) << name;
    }
    EXPECT_EQ(got.error, c.error) << name;
  }
}

}  // namespace
}  // namespace varnel
