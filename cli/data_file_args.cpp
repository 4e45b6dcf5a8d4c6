/*
 * Reads a data file for a command and reports its read notes on io.err. Notes of lost content set
 * incomplete and print as an error, and any other notes set told and print as a warning.
 */
#include "cli/data_file_args.h"

#include <ostream>

#include "cli/english.h"
#include "core/data/programme_files.h"

namespace varnel::cli {

LoadedData LoadDataFile(const std::string& path, CommandIo& io) {
  LoadedData loaded{std::make_unique<DeviceData>()};
  DataFileNotes notes;
  ReadProgramme(path, *loaded.data, &notes);
  if (!notes.empty()) {
    loaded.incomplete = notes.AnyLost();
    loaded.told = !loaded.incomplete;
    io.err << (loaded.incomplete ? "varnel: " : "varnel: warning: ") << InEnglish(path, notes) << "\n";
  }
  return loaded;
}

}  // namespace varnel::cli
