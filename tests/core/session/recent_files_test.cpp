/*
 * Checks the recent-files list and its menu captions. One test fills the list past its limit,
 * reorders and removes entries, then saves the list to a settings store in memory and loads it
 * into a fresh list. The other feeds index, path and home folder to the caption function and
 * compares the text it makes.
 */
#include "core/session/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnel {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstTenAtMostAndKeptInTheSettings) {
  RecentFiles recent;
  for (int i = 1; i <= 12; ++i) recent.Add("/d/f" + std::to_string(i) + ".dat");
  // Twelve adds leave ten: f12 down to f3, so f1 and f2 fell off the end.
  ASSERT_EQ(recent.paths().size(), 10u);
  EXPECT_EQ(recent.paths().front(), "/d/f12.dat");
  EXPECT_EQ(recent.paths().back(), "/d/f3.dat");

  recent.Add("/d/f5.dat");  // opened again: moves to the top, once
  EXPECT_EQ(recent.paths()[0], "/d/f5.dat");
  EXPECT_EQ(std::count(recent.paths().begin(), recent.paths().end(), "/d/f5.dat"), 1);
  recent.Remove("/d/f12.dat");
  EXPECT_EQ(recent.paths().size(), 9u);

  MemorySettingsStore ini;
  // A key left over from an earlier, longer list must not survive the save.
  ini.WriteString(kRecentFilesSection, "Item10", "/old/left.dat");  // from a longer list before
  recent.Save(ini);
  EXPECT_EQ(ini.ReadString(kRecentFilesSection, "Item1", ""), "/d/f5.dat");
  // The default "?" is not returned, so the save writes Item10 as an empty text instead of leaving
  // the old path.
  EXPECT_EQ(ini.ReadString(kRecentFilesSection, "Item10", "?"), "");
  RecentFiles again;
  again.Load(ini);
  // The loaded list keeps the saved order, not only the same paths.
  EXPECT_EQ(again.paths(), recent.paths());
}

TEST(RecentFiles, MenuCaptions) {
  struct Case {
    int index;
    const char* path;
    const char* caption;
  };
  // Index 9 gives "1&0": the accelerator goes on the last digit. A '&' in the path is doubled so
  // it shows as itself. The home folder becomes "~" only when a path separator follows it, so
  // neither "/home/operator" nor the home folder itself is shortened.
  const Case cases[] = {
      {0, "/home/ope/spring.dat", "&1 ~/spring.dat"},
      {8, "/srv/a&b.dat", "&9 /srv/a&&b.dat"},
      {9, "/home/operator/x.dat", "1&0 /home/operator/x.dat"},  // another home beginning alike
      {1, "/home/ope", "&2 /home/ope"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecentFileCaption(c.index, c.path, "/home/ope"), c.caption) << c.path;
}

}  // namespace
}  // namespace varnel
