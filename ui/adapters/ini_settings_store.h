#pragma once
// The program's settings kept in its INI file.

#include "core/data/ini_store.h"
#include "core/session/settings_store.h"

namespace varnel::ui {

class IniSettingsStore : public SettingsStore {
 public:
  // Reads the file when it exists; a file that cannot be read starts empty.
  explicit IniSettingsStore(const std::string& path);
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  void EraseSection(const std::string& section) override;
  // Creates the folder when needed and writes the file.
  void Flush() override;

 private:
  std::string path_;
  IniStore ini_;
};

}  // namespace varnel::ui
