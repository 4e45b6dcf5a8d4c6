#pragma once
// The real parts behind the main window: the settings file in the config
// folder, data files, the COM ports of the port map, the area names and the
// help pages beside the program.

#include <memory>

#include "core/session/ini_settings_store.h"
#include "ui/main_window.h"

namespace varnel::ui {

class AppServices {
 public:
  AppServices(const std::string& config_dir, const std::string& program_dir);
  ~AppServices();
  MainWindowDeps Deps(const Clock& clock, std::function<bool(const QUrl&)> open_url);
  SettingsStore& settings() { return *settings_; }
  // What to tell when the settings file could not be read whole at start
  // (which file, why); empty when it was.
  std::string SettingsStartWarning(Prompter& prompter) const { return settings_->StartWarning(prompter); }

  static std::string SettingsPath(const std::string& config_dir);
  // help/ beside the program, else the installed share folder; empty when neither has the start page.
  static std::string FindHelpDir(const std::string& program_dir);

 private:
  std::unique_ptr<IniSettingsStore> settings_;
  std::unique_ptr<DataFileStore> files_;
  std::unique_ptr<PortAccess> ports_;
  std::string help_dir_;
};

}  // namespace varnel::ui
