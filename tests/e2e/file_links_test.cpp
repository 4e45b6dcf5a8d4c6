// Symbolic links as the files the command line writes: `varnel receive`'s
// pair and `varnel copy`'s output keep the link and write where it points,
// both the same way.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/processes.h"

namespace varnel::test {
namespace {

class FileLinks : public ::testing::Test {
 public:
  RunResult Varnel(const std::vector<std::string>& args) { return RunVarnel(args, config.path()); }
  TempDir config;
};

// How each command writes the data file `out` (and, for the receive, the
// settings file `cfg`).
struct Writer {
  const char* name;
  bool writes_cfg;
  std::function<RunResult(FileLinks&, const std::string& out, const std::string& cfg)> run;
};

TEST_F(FileLinks, EveryWriterKeepsTheLinkAndWritesWhereItPoints) {
  const Writer writers[] = {
      {"receive", true,
       [](FileLinks& t, const std::string& out, const std::string& cfg) {
         SimProcess sim({"--load", VARNEL_TEST_DATA_DIR "/sample.dat"}, t.config.path());
         return t.Varnel({"receive", "--device", sim.Path(), "-o", out, "--cfg", cfg});
       }},
      {"copy", false,
       [](FileLinks& t, const std::string& out, const std::string&) {
         return t.Varnel({"copy", VARNEL_TEST_DATA_DIR "/sample.dat", out});
       }},
  };
  struct Case {
    const char* name;
    const char* dat_link;  // where out.dat points ("" for a loop)
    const char* cfg_link;  // where out.cfg points
    int exit_code;
    const char* message;   // what stderr names besides the file ("" when it succeeds)
  };
  const Case cases[] = {
      {"links to nothing yet", "share/new.dat", "share/new.cfg", 0, ""},
      {"links to existing files", "share/old.dat", "share/old.cfg", 0, ""},
      {"a link into a folder that does not exist", "missing/new.dat", "share/new.cfg", 1,
       "the folder "},
      {"a loop of links", "", "share/new.cfg", 1, "the symbolic links form a loop"},
  };
  for (const Writer& w : writers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.name);
      TempDir dir;
      fs::create_directory(dir.File("share"));
      WriteBytes(dir.File("share/old.dat"), "old");
      WriteBytes(dir.File("share/old.cfg"), "old");
      const std::string out = dir.File("out.dat");
      const std::string cfg = dir.File("out.cfg");
      if (*c.dat_link) {
        fs::create_symlink(c.dat_link, out);
      } else {
        fs::create_symlink("out.dat", dir.File("loop.dat"));
        fs::create_symlink("loop.dat", out);
      }
      fs::create_symlink(c.cfg_link, cfg);
      const std::vector<std::string> before = dir.Entries();

      const RunResult r = w.run(*this, out, cfg);
      EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
      // The links stay links, and nothing is put beside them.
      EXPECT_TRUE(fs::is_symlink(out));
      EXPECT_TRUE(fs::is_symlink(cfg));
      EXPECT_EQ(dir.Entries(), before);
      if (c.exit_code == 0) {
        EXPECT_EQ(r.err, "");
        const std::string dat = dir.File(c.dat_link);
        EXPECT_NE(ReadFile(dat).find("[Schedule]"), std::string::npos);
        if (w.writes_cfg) {
          EXPECT_EQ(ReadFile(dir.File(c.cfg_link)).size(), 16u);
        }
      } else {
        EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(dir.File("share/old.dat")), "old");
        EXPECT_FALSE(fs::exists(dir.File("share/new.cfg")));
      }
    }
  }
}

}  // namespace
}  // namespace varnel::test
