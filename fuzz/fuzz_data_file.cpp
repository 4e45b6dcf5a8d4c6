// Any bytes as a data file: reading must end in a data set or a date
// conversion error, never a crash; the data set read, written again, must
// read back without a warning; writing what was read and reading it
// back must give the same file text again.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"

namespace {

std::string ScratchFile() {
  const std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  return (dir / ("varnel-fuzz-read-" + std::to_string(::getpid()) + ".dat")).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  // The data set is large; it is kept between runs and cleared by copy.
  static const auto empty = std::make_unique<varnel::DeviceData>();
  static const auto data = std::make_unique<varnel::DeviceData>();
  *data = *empty;
  try {
    varnel::ReadDataBytes(input, "fuzz.dat", *data);
  } catch (const varnel::DateConvertError&) {
    return 0;
  } catch (const varnel::FileError&) {
    return 0;  // more lines than any file the program reads
  }
  // Whatever was read, the writer's file of it reads back without a warning.
  {
    static const std::string path = ScratchFile();
    std::remove(path.c_str());
    varnel::WriteDataFile(path, *data);
    static const auto again = std::make_unique<varnel::DeviceData>();
    *again = *empty;
    varnel::DataFileNotes notes;
    varnel::ReadDataFile(path, *again, &notes);
    if (!notes.empty()) __builtin_trap();
    std::remove(path.c_str());
  }
  varnel::IniStore ini;
  ini.LoadText(varnel::DecodeFileBytes(input).text);
  ini.WriteString("Schedule", "Size", "0");
  const std::string text = ini.Text();
  varnel::IniStore again;
  again.LoadText(varnel::DecodeFileBytes(varnel::EncodeFileText(text)).text);
  if (again.Text() != text) __builtin_trap();
  return 0;
}
