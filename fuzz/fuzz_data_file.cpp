// Any bytes as a data file: reading must end in a data set or a refusal (a
// date that does not exist, no section of a data file, more lines than the
// program reads), never a crash. The writer's file of the data set read, new
// or saved over the bytes, reads back to the same data set, and a new one
// with no note but the years the device cannot keep (read as they are and
// told at every read); the store's text saved and decoded is the text again.
// All in memory, as the files on disk are these bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/data/schedule_ops.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "fuzz/fresh_tags.h"
#include "fuzz/same_data.h"

namespace {

using namespace varnel;

// The notes a file of this data set gives at every read: each dated entry's
// start or end year that the device cannot keep, in the file's order.
DataFileNotes YearNotes(const DeviceData& d) {
  DataFileNotes notes;
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem& e = d.Schedule[i];
    if (e.Kind != kSchDated) continue;
    for (const auto& [start, day] : {std::pair{true, SchStartDay(e)}, std::pair{false, SchEndDay(e)}}) {
      if (day.year < kDeviceFirstYear || day.year > kDeviceLastYear) {
        notes.push_back({NoteKind::YearNotKept, "Schedule", "Data" + std::to_string(i + 1),
                         start ? NoteField::StartYear : NoteField::EndYear, std::to_string(day.year), day.year});
      }
    }
  }
  return notes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace varnel;
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  // The data sets are large; they are kept between runs (FreshTags).
  static const auto data = std::make_unique<DeviceData>();
  static const auto again = std::make_unique<DeviceData>();
  FreshTags(*data);
  try {
    ReadDataBytes(input, "fuzz.dat", *data);
  } catch (const FileError&) {
    ReleaseText(*data);
    return 0;
  }
  for (const bool over_input : {false, true}) {
    const std::string written = WriteDataBytes(over_input ? input : std::string_view(), "fuzz.dat", *data);
    FreshTags(*again);
    DataFileNotes notes;
    ReadDataBytes(written, "fuzz.dat", *again, &notes);
    if (!over_input) Check(notes == YearNotes(*data));
    CheckSame(*data, *again);
  }
  ReleaseText(*data);
  ReleaseText(*again);

  IniStore ini;
  ini.LoadText(DecodeFileBytes(input).text);
  ini.WriteString("Schedule", "Size", "0");
  const std::string text = ini.Text();
  IniStore back;
  back.LoadText(DecodeFileBytes(EncodeFileText(text)).text);
  Check(back.Text() == text);
  return 0;
}
