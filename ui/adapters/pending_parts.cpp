// Interim: the data file, port map and area table join here as they land.
#include <stdexcept>

#include "ui/adapters/data_file_store.h"
#include "ui/adapters/port_map_access.h"

namespace varnel::ui {

bool DataFiles::Read(const std::string&, DeviceData&) { throw std::runtime_error("データファイルを読めません"); }
void DataFiles::Write(const std::string&, const DeviceData&) { throw std::runtime_error("データファイルを書けません"); }
std::vector<PortEntry> PortMapAccess::EnumPorts() { return {}; }
bool PortMapAccess::OpenPort(int) { return false; }
void PortMapAccess::ClosePort(int) {}

}  // namespace varnel::ui
