// The committed sun tables must be exactly what the generator writes, and the
// generator must reproduce what the device's area list states.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Both paths come from build-time macros: the generator binary in the build tree and the committed
// table in the source tree.
const fs::path kGenerator = fs::path(VARNEL_BINARY_DIR) / "gen/sun_tables/varnel-sun-tables";
const fs::path kCommitted = fs::path(VARNEL_SOURCE_DIR) / "core/calendar/sun_table_data.cpp";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream os;
  os << in.rdbuf();
  return os.str();
}

// Single quotes keep a path containing spaces as one word for the shell that std::system runs.
std::string Quoted(const fs::path& p) {
  return "'" + p.string() + "'";
}

TEST(SunTableGenerator, CommittedTableIsWhatTheGeneratorWrites) {
  ASSERT_TRUE(fs::exists(kGenerator)) << "build the target varnel-sun-tables";
  const varnel::test::TempDir temp;
  const fs::path dir = temp.path();
  const fs::path out = dir / "sun_table_data.cpp";
  // The generator takes the output path as its argument. A nonzero exit status stops the test
  // before anything is compared.
  ASSERT_EQ(std::system((Quoted(kGenerator) + " " + Quoted(out)).c_str()), 0);
  const std::string generated = ReadAll(out);
  ASSERT_FALSE(generated.empty());
  // A plain == is used so that a mismatch prints only the message and not two whole files.
  EXPECT_TRUE(generated == ReadAll(kCommitted))
      << "core/calendar/sun_table_data.cpp differs from the generator's output; regenerate it";
}

TEST(SunTableGenerator, ReproducesTheStatedFactsWithinAMinute) {
  ASSERT_TRUE(fs::exists(kGenerator)) << "build the target varnel-sun-tables";
  // The --check run must exit with 0; its output is discarded.
  EXPECT_EQ(std::system((Quoted(kGenerator) + " --check >/dev/null").c_str()), 0);
}

}  // namespace
