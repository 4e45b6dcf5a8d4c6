/*
 * Builds and owns the settings store, the data file access and the COM port access, and finds the
 * help folder once at construction. Deps hands the main window raw pointers into these parts and
 * to the caller's clock, so the window must not use them after this object or that clock is gone.
 */
#include "ui/adapters/app_services.h"

#include "platform/data_dir.h"
#include "ui/adapters/data_file_store.h"
#include "platform/serial/com_port_access.h"
#include "ui/adapters/area_list.h"
#include "platform/config_dir.h"

namespace varnel::ui {

std::string AppServices::SettingsPath(const std::string& config_dir) { return platform::SettingsFilePath(config_dir); }

std::string AppServices::FindHelpDir(const std::string& program_dir) {
  return platform::FindDataDir(program_dir, "help", "index.html");
}

AppServices::AppServices(const std::string& config_dir, const std::string& program_dir)
    : settings_(std::make_unique<IniSettingsStore>(SettingsPath(config_dir))),
      files_(std::make_unique<DataFiles>()),
      ports_(std::make_unique<platform::ComPortAccess>()),
      help_dir_(FindHelpDir(program_dir)) {}

AppServices::~AppServices() = default;

MainWindowDeps AppServices::Deps(const Clock& clock, std::function<bool(const QUrl&)> open_url) {
  MainWindowDeps deps;
  deps.ini = settings_.get();
  deps.clock = &clock;
  deps.files = files_.get();
  deps.ports = ports_.get();
  // An unset or empty HOME falls back to "/".
  const char* home = std::getenv("HOME");
  deps.home_dir = home && *home ? home : "/";
  deps.help_dir = help_dir_;
  // A fresh copy of the area table's names is made on each call.
  deps.area_names = AreaNames();
  deps.open_url = std::move(open_url);
  return deps;
}

}  // namespace varnel::ui
