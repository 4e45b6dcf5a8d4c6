/*
 * Wraps the data and settings file readers and writers so that each reports failure as false with
 * a message in error, never as an exception.
 */
#include "sim/sim_files.h"

#include "core/data/data_file.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"

namespace varnel::sim {

bool LoadProgramme(const std::string& path, DeviceData& data, std::string& error) {
  try {
    // ReadDataFile giving false is reported as a missing file; its exceptions carry their own
    // messages.
    if (ReadDataFile(path, data)) return true;
    error = "no such file";
  } catch (const FileError& e) {
    error = e.what();
  } catch (const DateConvertError& e) {
    error = e.what();
  }
  return false;
}

bool LoadSettings(const std::string& path, DeviceData& data, std::string& error) {
  // Only the header is read from a settings file.
  if (ReadSettingsFile(path, data.Hdr)) return true;
  error = "not a settings file";
  return false;
}

bool SaveProgramme(const std::string& path, DeviceData& data, std::string& error) {
  try {
    WriteDataFile(path, data);
    return true;
  } catch (const FileError& e) {
    error = e.what();
    return false;
  }
}

bool SaveSettings(const std::string& path, const DeviceData& data, std::string& error) {
  return WriteSettingsFile(path, data.Hdr, &error);
}

}  // namespace varnel::sim
