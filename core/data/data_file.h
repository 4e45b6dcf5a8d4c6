#pragma once
// The data file (extension "dat"): the schedule, the 32 time tables and the
// 50 patterns with their comments, in INI form (sections "General",
// "Schedule", "TimeTable1".."TimeTable32", "Pattern1".."Pattern50"). The
// general settings are not part of it.

#include <string>
#include <string_view>

#include "core/data/device_data.h"

namespace varnel {

// Reads the file at path into the schedule, time tables and patterns of
// data (tags, flags, general settings and clipboards stay), sorting every
// table and pattern. Returns false, changing nothing, when no file exists
// there. The file is read whole before data is touched, so on an error data
// is unchanged: FileError when the file cannot be read, DateConvertError
// naming the file and the entry when a schedule date does not exist.
bool ReadDataFile(const std::string& path, DeviceData& data);

// ReadDataFile on the bytes of a file already read; name stands for the file
// in messages.
void ReadDataBytes(std::string_view bytes, const std::string& name, DeviceData& data);

// Writes the schedule, time tables and patterns of data into the file at
// path, keeping its unknown sections and keys; sorts every table and pattern
// of data first. The file is replaced atomically: on failure (FileError
// naming the file and the reason) the previous file stays as it was.
void WriteDataFile(const std::string& path, DeviceData& data);

}  // namespace varnel
