// A data set built from the fuzzer's bytes, written as a data file and read
// back, equals itself: every entry, step, record and comment (comments in
// any script, so the file may need UTF-16), tables and patterns sorted. The
// same file in every encoding the reader accepts (CP932, UTF-8 with and
// without a byte order mark, UTF-16) reads alike. All in memory.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/calendar_rules.h"
#include "core/data/data_file.h"
#include "core/io/text_codec.h"
#include "fuzz/encoded_forms.h"
#include "fuzz/fresh_tags.h"
#include "fuzz/same_data.h"

namespace {

using namespace varnel;

void AppendUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A comment as an operator can type it in a grid cell: no control
// characters, no blanks at either end (the file does not keep them) and not
// wrapped in quotation marks (the file takes them off).
std::string Comment(FuzzedDataProvider& in) {
  std::string s;
  const int n = in.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < n; ++i) {
    char32_t c;
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0: c = in.ConsumeIntegralInRange<char32_t>(0x20, 0x7E); break;
      case 1: c = in.ConsumeIntegralInRange<char32_t>(0x3000, 0x30FF); break;  // kana, CJK marks
      case 2: c = in.ConsumeIntegralInRange<char32_t>(0x4E00, 0x9FFF); break;  // kanji
      default: c = in.ConsumeIntegralInRange<char32_t>(0xA0, 0x10FFFF); break;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0x7F || (c >= 0x80 && c < 0xA0)) c = '?';
    AppendUtf8(s, c);
  }
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s += 'x';
  return s;
}

void FillDate(FuzzedDataProvider& in, int year, uint16_t& y, uint16_t& m, uint16_t& d, DateValue& v) {
  m = in.ConsumeIntegralInRange<uint16_t>(1, 12);
  d = in.ConsumeIntegralInRange<uint16_t>(1, static_cast<uint16_t>(DaysInMonth(year, m)));
  y = static_cast<uint16_t>(year % 100);
  v = EncodeDate(year, m, d);
}

// The tables and patterns a run built into; the others stay as in a new
// data set through the whole run (writing sorts only lists with steps).
struct Touched {
  std::vector<int> tables;
  std::vector<int> patterns;
};

void Note(std::vector<int>& lists, int n) {
  if (std::find(lists.begin(), lists.end(), n) == lists.end()) lists.push_back(n);
}

void Build(FuzzedDataProvider& in, DeviceData& data, Touched& touched) {
  const int entries = in.ConsumeIntegralInRange(0, 8);
  for (int i = 0; i < entries; ++i) {
    SchItem& e = data.Schedule[i];
    e.Kind = in.ConsumeBool() ? kSchEveryYear : kSchDated;
    const int start_year = e.Kind == kSchEveryYear ? 2000 : in.ConsumeIntegralInRange(2000, 2099);
    const int end_year = e.Kind == kSchEveryYear ? 2000 : in.ConsumeIntegralInRange(2000, 2099);
    FillDate(in, start_year, e.StartYear, e.StartMonth, e.StartDay, e.StartDate);
    FillDate(in, end_year, e.EndYear, e.EndMonth, e.EndDay, e.EndDate);
    e.WeekdayMask = in.ConsumeIntegral<uint16_t>();
    e.HolidayMask = in.ConsumeIntegral<uint16_t>();
    e.TableNo = in.ConsumeIntegralInRange(-1, 31);
  }
  for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n) {
    const int table = in.ConsumeIntegralInRange(0, kTableCount - 1);
    Note(touched.tables, table);
    TimeTable& t = data.Tables[table];
    const int steps = in.ConsumeIntegralInRange(1, kStepCount);
    for (int s = 0; s < steps && in.remaining_bytes(); ++s) {
      TblStep& st = t.Steps[s];
      st.Kind = in.ConsumeIntegralInRange<uint8_t>(1, 255);
      st.Time = in.ConsumeIntegralInRange(0, 86399);
      st.PatternNo = in.ConsumeIntegralInRange<int16_t>(-1, kPatternCount - 1);
      st.Comment = Comment(in);
    }
  }
  for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n) {
    const int pattern = in.ConsumeIntegralInRange(0, kPatternCount - 1);
    Note(touched.patterns, pattern);
    Pattern& p = data.Patterns[pattern];
    const int recs = in.ConsumeIntegralInRange(1, kRecordCount);
    for (int r = 0; r < recs && in.remaining_bytes(); ++r) {
      PtnRec& rec = p.Records[r];
      rec.Target = in.ConsumeIntegralInRange<uint8_t>(0, 254);
      rec.Time = in.ConsumeIntegralInRange(0, 5999);
      for (auto& b : rec.Params) b = in.ConsumeIntegral<uint8_t>();
      rec.Comment = Comment(in);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider in(bytes, size);
  // The data sets are large; they are kept between runs: the one built is
  // made new again where the last run built into it, the one read into
  // needs only FreshTags.
  static const auto empty = std::make_unique<DeviceData>();
  static const auto written = std::make_unique<DeviceData>();
  static const auto read = std::make_unique<DeviceData>();
  static Touched touched;
  written->Schedule = empty->Schedule;
  for (const int t : touched.tables) written->Tables[t] = empty->Tables[t];
  for (const int p : touched.patterns) written->Patterns[p] = empty->Patterns[p];
  // Cleared, keeping their room: libFuzzer checks a run that keeps memory it
  // allocated for a leak.
  touched.tables.clear();
  touched.patterns.clear();
  Build(in, *written, touched);
  const std::string file = WriteDataBytes({}, "fuzz.dat", *written);  // sorts what it writes
  FreshTags(*read);
  DataFileNotes notes;
  ReadDataBytes(file, "fuzz.dat", *read, &notes);
  Check(notes.empty());  // the writer's file reads back without a warning
  CheckSame(*written, *read);
  // The same programme in every other encoding reads alike.
  const std::string text = DecodeFileBytes(file).text;
  CheckFormsReadAlike(text, EncodedForms(text));
  // Writing again over the file gives the same file.
  Check(WriteDataBytes(file, "fuzz.dat", *read) == file);
  ReleaseText(*written, touched.tables, touched.patterns);
  ReleaseText(*read, touched.tables, touched.patterns);
  return 0;
}
