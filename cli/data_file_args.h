#pragma once
// Reading a data file named on the command line, with the errors every
// subcommand reports the same way.

#include <memory>
#include <string>

#include "cli/command.h"
#include "core/data/device_data.h"

namespace varnel::cli {

struct LoadedData {
  std::unique_ptr<DeviceData> data;
  // kExitFailed when the file held what could not be read: that was told on
  // io.err, and the command still does its work with the rest, then exits
  // with this code.
  int exit_code = kExitOk;
};

// The data set read from path. Throws (FileError, DateConvertError) when
// there is no such file, it cannot be read or a date does not exist.
LoadedData LoadDataFile(const std::string& path, CommandIo& io);

}  // namespace varnel::cli
