#pragma once
// Reading and writing a programme and its general settings for the command
// line and the simulator. Each throws std::exception (FileError,
// DateConvertError) with a message naming the file and the reason; the
// caller shows it where its output goes.

#include <string>

#include "core/data/data_file.h"
#include "core/data/device_data.h"

namespace varnel {

// A missing file is an error here. notes, when given, receives what the
// file held that could not be read (ReadDataFile).
void ReadProgramme(const std::string& path, DeviceData& data, DataFileNotes* notes = nullptr);
void ReadSettings(const std::string& path, DeviceData& data);
// A file saved over that holds bytes that are no text is left as it was:
// FileError (FileAction::Save, the first such line; see WriteDataFile).
void WriteProgramme(const std::string& path, DeviceData& data);
void WriteSettings(const std::string& path, const DeviceData& data);

}  // namespace varnel
