#include "cli/data_file_args.h"

#include <ostream>

#include "core/data/data_file.h"
#include "core/io/file_error.h"

namespace varnel::cli {

std::unique_ptr<DeviceData> LoadDataFile(const std::string& path, CommandIo& io) {
  auto data = std::make_unique<DeviceData>();
  try {
    if (!ReadDataFile(path, *data)) {
      io.err << "ファイル「" << path << "」がありません\n";
      return nullptr;
    }
  } catch (const FileError& e) {
    io.err << e.what() << "\n";
    return nullptr;
  } catch (const DateConvertError& e) {
    io.err << e.what() << "\n";
    return nullptr;
  }
  return data;
}

}  // namespace varnel::cli
