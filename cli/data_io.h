#pragma once
// Data and settings files for the device commands.

#include <string>

#include "core/data/device_data.h"

namespace varnel::cli {

// Each returns false with a message in `error` when the file cannot be used.
bool ReadProgramme(const std::string& path, DeviceData& data, std::string& error);
bool ReadSettings(const std::string& path, DeviceData& data, std::string& error);
bool WriteProgramme(const std::string& path, DeviceData& data, std::string& error);
bool WriteSettings(const std::string& path, const DeviceData& data, std::string& error);

}  // namespace varnel::cli
