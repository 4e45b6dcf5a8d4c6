#pragma once
// The ファイル menu's "最近使ったファイル": the data files opened or saved
// last, newest first, kept in the settings file (section "RecentFiles",
// "Item1" .. "Item10").

#include <string>
#include <vector>

#include "core/session/settings_store.h"

namespace varnel {

inline constexpr const char* kRecentFilesMenuText = "最近使ったファイル(&R)";
inline constexpr const char* kRecentFilesSection = "RecentFiles";
inline constexpr int kRecentFilesMax = 10;

class RecentFiles {
 public:
  void Load(const SettingsStore& ini);
  void Save(SettingsStore& ini) const;

  // The file opened or saved goes first; an older entry of it leaves.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

// The menu item of entry index (0-based): its number as the access key
// ("&1" .. "&9", then "1&0") and the path, the home folder shown as "~" and an
// "&" in it doubled so that it is no access key.
std::string RecentFileCaption(int index, const std::string& path, const std::string& home);

}  // namespace varnel
