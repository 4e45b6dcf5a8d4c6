#pragma once
// Loading and saving the simulator's programme as data and settings files.

#include <string>

#include "core/data/device_data.h"

namespace varnel::sim {

// Each returns false with a message in `error` when the file cannot be used.
bool LoadProgramme(const std::string& path, DeviceData& data, std::string& error);
bool LoadSettings(const std::string& path, DeviceData& data, std::string& error);
bool SaveProgramme(const std::string& path, DeviceData& data, std::string& error);
bool SaveSettings(const std::string& path, const DeviceData& data, std::string& error);

}  // namespace varnel::sim
