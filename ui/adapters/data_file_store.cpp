/*
 * Forwards the store's read and write to the data file functions; the reader takes the notes by
 * pointer.
 */
#include "ui/adapters/data_file_store.h"

#include "core/data/data_file.h"

namespace varnel::ui {

bool DataFiles::Read(const std::string& path, DeviceData& data, DataFileNotes& notes) {
  return ReadDataFile(path, data, &notes);
}

std::optional<FileProblem> DataFiles::Write(const std::string& path, DeviceData& data, OverBadBytes over) {
  return WriteDataFile(path, data, over);
}

}  // namespace varnel::ui
