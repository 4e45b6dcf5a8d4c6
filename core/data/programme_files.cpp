/*
 * Wraps the data-file and settings-file readers and writers so that every failure reaches the
 * caller as a thrown FileError: a read that returns false becomes NoSuchFile, and a rejected save
 * line becomes a save failure.
 */
#include "core/data/programme_files.h"

#include "core/data/settings_file.h"
#include "core/io/file_error.h"

namespace varnel {

void ReadProgramme(const std::string& path, DeviceData& data, DataFileNotes* notes) {
  if (!ReadDataFile(path, data, notes)) throw FileError(path, FileAction::Read, FileReason::NoSuchFile);
}

void ReadSettings(const std::string& path, DeviceData& data) {
  ReadSettingsFile(path, data.Hdr);
}

void WriteProgramme(const std::string& path, DeviceData& data) {
  // WriteDataFile hands back the offending line when the file held bytes that are no text; an
  // empty result means the file was written.
  if (auto bad = WriteDataFile(path, data)) throw FileError(AsSaveFailure(*bad));
}

void WriteSettings(const std::string& path, const DeviceData& data) {
  WriteSettingsFile(path, data.Hdr);
}

}  // namespace varnel
