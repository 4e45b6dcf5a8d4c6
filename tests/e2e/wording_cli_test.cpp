// One word per thing on the command line: what varnel prints for the demo
// programme (the views, the lists, every command's usage) is checked against
// the window's glossary (tests/support/glossary.h).

#include <gtest/gtest.h>

#include "tests/support/glossary.h"
#include "tests/support/processes.h"

namespace varnel::test {
namespace {

const std::string kDemo = VARNEL_SOURCE_DIR "/sim/demo/demo.dat";

TEST(CliWording, EveryOutputUsesTheGlossaryWords) {
  std::vector<std::vector<std::string>> runs = {
      {"ports"},
      {"print", kDemo},
      {"check", kDemo, "2025", "--area", "東京"},
      {"day", kDemo, "2025/12/24", "--area", "東京"},
      {"overlaps", kDemo, "2025", "2026"},
      {"never-run", kDemo, "1", "東京", "2025/12/24"},
      {"table-for", kDemo, "2025/12/24"},
      {"holidays", "2025"},
      {"areas"},
      {"--help"},
  };
  const RunResult help = RunVarnel({"--help"});
  for (size_t at = 0; (at = help.out.find("\n  varnel ", at)) != std::string::npos;) {
    at += 9;
    runs.push_back({help.out.substr(at, help.out.find_first_of(" \n", at) - at), "--help"});
  }
  ASSERT_GT(runs.size(), 12u);  // every command's usage was found
  for (const auto& args : runs) {
    const RunResult r = RunVarnel(args);
    for (const std::string* text : {&r.out, &r.err}) {
      const std::vector<std::string> faults = GlossaryFaults(*text);
      EXPECT_TRUE(faults.empty()) << "varnel " << args[0] << ": " << ::testing::PrintToString(faults);
    }
  }
}

}  // namespace
}  // namespace varnel::test
