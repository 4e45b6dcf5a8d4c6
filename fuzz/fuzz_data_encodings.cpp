// Any bytes as a data file, in every encoding the reader accepts: the text
// decoded from them, written again as CP932 (when it can be), as UTF-8
// without and with a byte order mark and as UTF-16 in both byte orders,
// decodes to the same text, and the first and the last form read to the
// same data set, or fail the same way. All in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "fuzz/encoded_forms.h"
#include "fuzz/fresh_tags.h"
#include "fuzz/same_data.h"

namespace {

using namespace varnel;

// Reads the bytes into d (FreshTags first); false for a file that is
// refused (a date that does not exist among them).
bool Read(std::string_view bytes, DeviceData& d) {
  FreshTags(d);
  try {
    ReadDataBytes(bytes, "fuzz.dat", d);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const std::string text = DecodeFileBytes(input).text;
  // U+FFFD read from bad bytes is a character now: no form has bad bytes.
  const std::vector<std::string> forms = EncodedForms(text);
  CheckFormsReadAlike(text, forms);
  Check(DecodeFileBytes(EncodeFileText(text)).text == text);

  // The first form and the last (UTF-16, big-endian) read in full to the
  // same data set, or fail alike. The data sets are large; they are kept
  // between runs.
  static const auto first = std::make_unique<DeviceData>();
  static const auto last = std::make_unique<DeviceData>();
  const bool read_first = Read(forms.front(), *first);
  Check(Read(forms.back(), *last) == read_first);
  if (read_first) CheckSame(*first, *last);
  ReleaseText(*first);
  ReleaseText(*last);

  // The store's text form reads back to itself.
  IniStore ini;
  ini.LoadText(text);
  IniStore again;
  again.LoadText(ini.Text());
  Check(again.Text() == ini.Text());
  return 0;
}
