// Any bytes as a data file, in every encoding the reader accepts: the text
// decoded from them, written again as CP932 (when it can be), as UTF-8 with
// a byte order mark and as UTF-16 in both byte orders, decodes to the same
// text and reads to the same data set, or fails the same way.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "fuzz/same_data.h"

namespace {

using namespace varnel;

std::string SwapToBigEndian(std::string le) {
  for (size_t i = 0; i + 1 < le.size(); i += 2) std::swap(le[i], le[i + 1]);
  return le;
}

// Reads the bytes into d (cleared first); false on a date conversion error
// or a file that is refused.
bool Read(std::string_view bytes, DeviceData& d) {
  static const auto empty = std::make_unique<DeviceData>();
  d = *empty;
  try {
    ReadDataBytes(bytes, "fuzz.dat", d);
  } catch (const DateConvertError&) {
    return false;
  } catch (const FileError&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const std::string text = DecodeFileBytes(input).text;

  std::vector<std::string> forms;
  if (auto cp932 = EncodeCp932(text)) {
    // Without a byte order mark; a text that begins like one is no CP932 file.
    if (DecodeFileBytes(*cp932).encoding == TextEncoding::kCp932) forms.push_back(std::move(*cp932));
  }
  forms.push_back("\xEF\xBB\xBF" + text);
  forms.push_back(EncodeUtf16LeBom(text));
  forms.push_back(SwapToBigEndian(forms.back()));
  for (const auto& f : forms) Check(DecodeFileBytes(f).text == text);
  Check(DecodeFileBytes(EncodeFileText(text)).text == text);

  // The data sets are large; they are kept between runs.
  static const auto first = std::make_unique<DeviceData>();
  static const auto second = std::make_unique<DeviceData>();
  const bool read_first = Read(forms.front(), *first);
  const bool read_second = Read(forms.back(), *second);
  Check(read_first == read_second);
  if (read_first) CheckSame(*first, *second);

  // The store's text form reads back to itself.
  IniStore ini;
  ini.LoadText(text);
  IniStore again;
  again.LoadText(ini.Text());
  Check(again.Text() == ini.Text());
  return 0;
}
