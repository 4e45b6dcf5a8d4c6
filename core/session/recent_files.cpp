/*
 * Keeps the recent-file list in its combo-history settings section, capped at kRecentFilesMax, and
 * builds its menu captions.
 */
#include "core/session/recent_files.h"

#include <algorithm>

#include "core/session/layout.h"
#include "core/text/history.h"

namespace varnel {

void RecentFiles::Load(const SettingsStore& ini) {
  paths_ = LoadComboHistory(ini, kRecentFilesSection, kRecentFilesMax);
}

void RecentFiles::Save(SettingsStore& ini) const {
  SaveComboHistory(ini, kRecentFilesSection, paths_, kRecentFilesMax);
}

void RecentFiles::Add(const std::string& path) {
  AddToHistory(paths_, path);
  // The path is added by the history rule, and the list is then cut back to the maximum.
  if (paths_.size() > static_cast<size_t>(kRecentFilesMax)) paths_.resize(kRecentFilesMax);
}

void RecentFiles::Remove(const std::string& path) { std::erase(paths_, path); }

std::string RecentFileCaption(int index, const std::string& path, const std::string& home) {
  std::string shown = path;
  // Home becomes ~ only as a whole leading folder: with home /home/u, /home/u/a.dat shows as
  // ~/a.dat but /home/user2 stays unchanged. Ampersands are doubled so the menu shows them as
  // text.
  if (!home.empty() && home != "/" && shown.starts_with(home + "/")) shown = "~" + shown.substr(home.size());
  std::string escaped;
  for (char c : shown) {
    escaped += c;
    if (c == '&') escaped += '&';
  }
  const int number = index + 1;
  // Numbers 1 to 9 underline their digit; from 10 up the last digit is underlined, so index 9
  // gives 1&0.
  const std::string key = number < 10 ? "&" + std::to_string(number) : std::to_string(number / 10) + "&" +
                                                                          std::to_string(number % 10);
  return key + " " + escaped;
}

}  // namespace varnel
