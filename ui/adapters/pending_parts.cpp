// Interim: the data file, port map and area table join here as they land.
#include <stdexcept>

#include "ui/adapters/port_map_access.h"

namespace varnel::ui {

std::vector<PortEntry> PortMapAccess::EnumPorts() { return {}; }
bool PortMapAccess::OpenPort(int) { return false; }
void PortMapAccess::ClosePort(int) {}

}  // namespace varnel::ui
