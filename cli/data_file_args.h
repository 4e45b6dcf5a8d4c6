#pragma once
// Reading a data file named on the command line, with the errors every
// subcommand reports the same way.

#include <memory>
#include <string>

#include "cli/command.h"
#include "core/data/device_data.h"

namespace varnel::cli {

// The data set read from path, or nothing after an error was written to
// io.err (no such file, unreadable file, impossible date).
std::unique_ptr<DeviceData> LoadDataFile(const std::string& path, CommandIo& io);

}  // namespace varnel::cli
