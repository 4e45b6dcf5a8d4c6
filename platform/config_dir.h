#pragma once
#include <string>

namespace varnel::platform {

// The program's config folder: $VARNEL_CONFIG_DIR when set, else
// $XDG_CONFIG_HOME/varnel-utility, else ~/.config/varnel-utility.
// Not created here; callers that write create it.
std::string ConfigDir();

// The program's settings file (INI) in a config folder: the window keeps its
// placement, options and histories there, `varnel settings` reads and
// writes it.
std::string SettingsFilePath(const std::string& config_dir);

}  // namespace varnel::platform
