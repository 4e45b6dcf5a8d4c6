#include "cli/data_file_args.h"

#include <ostream>

#include "cli/english.h"
#include "core/data/programme_files.h"

namespace varnel::cli {

std::unique_ptr<DeviceData> LoadDataFile(const std::string& path, CommandIo& io) {
  auto data = std::make_unique<DeviceData>();
  std::string error;
  if (!ReadProgramme(path, *data, error)) {
    io.err << "varnel: " << InEnglish(error) << "\n";
    return nullptr;
  }
  return data;
}

}  // namespace varnel::cli
