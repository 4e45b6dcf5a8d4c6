#pragma once
// Data files through the program's data file reader and writer.

#include "core/session/file_session.h"

namespace varnel::ui {

class DataFiles : public DataFileStore {
 public:
  bool Read(const std::string& path, DeviceData& data, DataFileNotes& notes) override;
  std::optional<FileProblem> Write(const std::string& path, DeviceData& data, OverBadBytes over) override;
};

}  // namespace varnel::ui
