/*
 * Wraps the core readers and writers of programme data files and general settings files so that
 * each device command gets a bool and, on false, a message in `error`. The reading and writing of
 * programme files catches the core's exceptions and turns them into that message.
 */
#include "cli/data_io.h"

#include "core/data/data_file.h"
#include "core/data/settings_file.h"
#include "core/io/file_error.h"

namespace varnel::cli {

bool ReadProgramme(const std::string& path, DeviceData& data, std::string& error) {
  try {
    // A false return without an exception gets its own message naming the path.
    if (ReadDataFile(path, data)) return true;
    error = "ファイル「" + path + "」がありません";
  } catch (const FileError& e) {
    error = e.what();
  } catch (const DateConvertError& e) {
    error = e.what();
  }
  return false;
}

bool ReadSettings(const std::string& path, DeviceData& data, std::string& error) {
  if (ReadSettingsFile(path, data.Hdr)) return true;
  error = "ファイル「" + path + "」は全般設定ファイルではありません";
  return false;
}

bool WriteProgramme(const std::string& path, DeviceData& data, std::string& error) {
  try {
    WriteDataFile(path, data);
    return true;
  } catch (const FileError& e) {
    error = e.what();
    return false;
  }
}

bool WriteSettings(const std::string& path, const DeviceData& data, std::string& error) {
  // The writer fills `error` itself, so no message is built here.
  return WriteSettingsFile(path, data.Hdr, &error);
}

}  // namespace varnel::cli
