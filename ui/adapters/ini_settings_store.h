#pragma once
// The program's settings kept in its INI file.

#include "core/data/ini_store.h"
#include "core/session/settings_store.h"

namespace varnel::ui {

// Shown at start, above the reason, when the settings file could not be read.
inline constexpr const char* kSettingsUnreadableText = "設定ファイルを読み込めませんでした。既定の設定で起動します。";

class IniSettingsStore : public SettingsStore {
 public:
  // Reads the file when it exists; a file that cannot be read starts empty
  // and LoadError() tells why.
  explicit IniSettingsStore(const std::string& path);
  // Empty when the file was read (or did not exist yet); else the message
  // naming the file and the reason.
  const std::string& LoadError() const { return load_error_; }
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
  void EraseSection(const std::string& section) override;
  // Creates the folder when needed and writes the file.
  void Flush() override;

 private:
  std::string path_;
  std::string load_error_;
  IniStore ini_;
};

}  // namespace varnel::ui
