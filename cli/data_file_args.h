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
  // The file held what could not be read (a note LostOnSave): that was told
  // on io.err, and the command still does its work with the rest, then
  // exits with Exit().
  bool incomplete = false;
  // The file is read in full, with notes to tell (a year the device cannot
  // keep): told on io.err as a warning; the command's exit is its own.
  bool told = false;

  // kExitOk, or the failure of a command of that kind when incomplete.
  int Exit(CommandKind kind) const { return incomplete ? FailureExit(kind) : kExitOk; }
};

// The data set read from path. Throws FileError when
// there is no such file, it cannot be read or a date does not exist.
LoadedData LoadDataFile(const std::string& path, CommandIo& io);

}  // namespace varnel::cli
