/*
 * Resolves the config folder from the environment, preferring an explicit override, then XDG, then
 * HOME, and names the settings file inside any folder the caller passes.
 */
#include "platform/config_dir.h"

#include <cstdlib>

namespace varnel::platform {

std::string ConfigDir() {
  if (const char* dir = std::getenv("VARNEL_CONFIG_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/varnel-utility";
  }
  const char* home = std::getenv("HOME");
  // With HOME unset or empty, the path is relative to the working directory.
  return std::string(home && *home ? home : ".") + "/.config/varnel-utility";
}

}  // namespace varnel::platform

namespace varnel::platform {

std::string SettingsFilePath(const std::string& config_dir) {
  return config_dir + "/varnel-utility.ini";
}

}  // namespace varnel::platform
