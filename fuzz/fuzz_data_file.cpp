// Any bytes as a data file: reading must end in a data set or a date
// conversion error, never a crash; writing what was read and reading it
// back must give the same file text again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/io/text_codec.h"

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
