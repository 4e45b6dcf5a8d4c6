#include "sim/sim_files.h"

namespace varnel::sim {

// The data and settings file formats come with the file readers and
// writers; until they are in this build the options report that.
bool LoadProgramme(const std::string&, DeviceData&, std::string& error) {
  error = "data files are not supported by this build";
  return false;
}
bool LoadSettings(const std::string&, DeviceData&, std::string& error) {
  error = "settings files are not supported by this build";
  return false;
}
bool SaveProgramme(const std::string&, const DeviceData&, std::string& error) {
  error = "data files are not supported by this build";
  return false;
}
bool SaveSettings(const std::string&, const DeviceData&, std::string& error) {
  error = "settings files are not supported by this build";
  return false;
}

}  // namespace varnel::sim
