#pragma once
// Reading and writing a programme and its general settings with the
// failure as a message for the operator (the command line, the simulator).

#include <string>

#include "core/data/device_data.h"

namespace varnel {

// Each returns false with a message in `error` when the file cannot be used.
bool ReadProgramme(const std::string& path, DeviceData& data, std::string& error);
bool ReadSettings(const std::string& path, DeviceData& data, std::string& error);
bool WriteProgramme(const std::string& path, DeviceData& data, std::string& error);
bool WriteSettings(const std::string& path, const DeviceData& data, std::string& error);

}  // namespace varnel
