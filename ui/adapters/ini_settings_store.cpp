/*
 * Keeps the settings in an IniStore read at construction. If reading throws, the store starts
 * empty and the exception's text is kept as the load error. Reads and writes go to memory until
 * Flush saves the file.
 */
#include "ui/adapters/ini_settings_store.h"

#include <filesystem>

namespace varnel::ui {

namespace {

IniStore OpenStore(const std::string& path, std::string& error) {
  // Catching here lets a damaged settings file leave the program running with defaults.
  try {
    return IniStore(path);
  } catch (const std::exception& e) {
    error = e.what();
    IniStore empty;
    return empty;
  }
}

}  // namespace

IniSettingsStore::IniSettingsStore(const std::string& path) : path_(path), ini_(OpenStore(path, load_error_)) {}

std::string IniSettingsStore::ReadString(const std::string& section, const std::string& key,
                                         const std::string& def) const {
  return ini_.ReadString(section, key, def);
}

void IniSettingsStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  ini_.WriteString(section, key, value);
}

void IniSettingsStore::EraseSection(const std::string& section) { ini_.EraseSection(section); }

void IniSettingsStore::Flush() {
  // The config folder may not exist yet on a first run.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
  // An empty path marks the store that was opened empty after the failed read.
  if (ini_.Path().empty()) {
    // The file could not be read at start: write what we have to it now.
    IniStore fresh(path_);
    // Keeps the values set during this run.
    fresh.LoadText(ini_.Text());
    fresh.Save();
    return;
  }
  ini_.Save();
}

}  // namespace varnel::ui
