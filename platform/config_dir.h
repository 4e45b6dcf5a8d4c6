#pragma once
#include <string>

namespace varnel::platform {

// The program's config folder: $VARNEL_CONFIG_DIR when set, else
// $XDG_CONFIG_HOME/varnel-utility, else ~/.config/varnel-utility.
// Not created here; callers that write create it.
std::string ConfigDir();

}  // namespace varnel::platform
