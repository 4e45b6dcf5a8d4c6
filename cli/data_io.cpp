#include "cli/data_io.h"

namespace varnel::cli {

bool ReadProgramme(const std::string&, DeviceData&, std::string& error) {
  error = "data files are not supported by this build";
  return false;
}
bool ReadSettings(const std::string&, DeviceData&, std::string& error) {
  error = "settings files are not supported by this build";
  return false;
}
bool WriteProgramme(const std::string&, const DeviceData&, std::string& error) {
  error = "data files are not supported by this build";
  return false;
}
bool WriteSettings(const std::string&, const DeviceData&, std::string& error) {
  error = "settings files are not supported by this build";
  return false;
}

}  // namespace varnel::cli
