#include "core/data/data_file.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/data/date_text.h"
#include "core/data/ini_store.h"
#include "core/data/names.h"
#include "core/data/slot_list.h"
#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/io/code_points.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"
#include "core/text/product_version.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

constexpr const char* kGeneral = "General";
constexpr const char* kSchedule = "Schedule";

std::string Numbered(const char* name, int index) {
  return name + std::to_string(index + 1);
}

std::string Format(const char* fmt, auto... args) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), fmt, args...);
  return buf;
}

// The first three digits of the program's version, as three decimal digits.
std::string VersionDigits() {
  return Format("%03u", static_cast<unsigned>(ProductVersionNumber()));
}

std::string SchValue(const SchItem& e) {
  return SchDateText(e.StartDate, e.Kind) + "," + SchDateText(e.EndDate, e.Kind) +
         Format(",0x%04x,0x%04x,%d", static_cast<unsigned>(e.WeekdayMask),
                static_cast<unsigned>(e.HolidayMask), static_cast<int>(e.TableNo));
}

std::string StepValue(const TblStep& s) {
  return std::to_string(s.Kind) + "," + SecondsToText(s.Time) + "," + std::to_string(s.PatternNo);
}

std::string RecordValue(const PtnRec& r) {
  std::string v = std::to_string(r.Target) + "," + SecondsToText(r.Time);
  for (const uint8_t p : r.Params) v += Format(",0x%02X", static_cast<unsigned>(p));
  return v;
}

// Seconds of an "hh:mm:ss" field; the separators are not looked at and the
// parts not range-checked. Any other length gives 0.
int32_t FieldTime(const std::string& f) {
  if (CharCount(f) != 8) return 0;
  return 3600 * ParseIniInt(CharSubstr(f, 0, 2), 0) + 60 * ParseIniInt(CharSubstr(f, 3, 2), 0) +
         ParseIniInt(CharSubstr(f, 6, 2), 0);
}

SchDay ParseSchDate(const std::string& field, bool every_year) {
  return {every_year ? 2000 : ParseIniInt(CharSubstr(field, 0, 4), 2000),
          ParseIniInt(CharSubstr(field, 5, 2), 1), ParseIniInt(CharSubstr(field, 8, 2), 1)};
}

void ReadSchedule(const IniStore& ini, const std::string& path, DeviceData& data) {
  const int n = std::min(ini.ReadInteger(kSchedule, "Size", 0), kSchItemCount);
  for (int i = 0; i < n; ++i) {
    const std::string key = Numbered("Data", i);
    const std::string value = ini.ReadString(kSchedule, key, "");
    const auto f = SplitDelimited(value, 5);
    if (CharCount(f[0]) != 10 || CharCount(f[1]) != 10) break;

    SchItem& e = data.Schedule[i];
    e.Kind = CharSubstr(f[0], 0, 4) == "XXXX" ? kSchEveryYear : kSchDated;
    const bool every_year = e.Kind == kSchEveryYear;
    try {
      SetSchDates(e, ParseSchDate(f[0], every_year), ParseSchDate(f[1], every_year));
    } catch (const DateConvertError&) {
      throw DateConvertError("ファイル「" + path + "」: [" + kSchedule + "] " + key + ": " +
                             kBadDateText + " (" + value + ")");
    }
    e.WeekdayMask = static_cast<uint32_t>(ParseIniInt(f[2], 0));
    e.HolidayMask = static_cast<uint32_t>(ParseIniInt(f[3], 0));
    e.TableNo = ParseIniInt(f[4], -1);
  }
}

void ReadTable(const IniStore& ini, DeviceData& data, int t) {
  TimeTable& table = data.Tables[t];
  for (auto& step : table.Steps) ClearStep(step);
  const std::string section = Numbered("TimeTable", t);
  const int n = std::min(ini.ReadInteger(section, "Size", 0), kStepCount);
  for (int k = 0; k < n; ++k) {
    const std::string value = ini.ReadString(section, Numbered("Step", k), "");
    if (value.empty()) break;
    const auto f = SplitDelimited(value, 3);
    TblStep& s = table.Steps[k];
    s.Kind = static_cast<uint8_t>(ParseIniInt(f[0], 0));
    s.Time = FieldTime(f[1]);
    s.PatternNo = static_cast<int16_t>(ParseIniInt(f[2], -1));
    s.Comment = ini.ReadString(section, Numbered("Rem", k), "");
  }
  SortSteps(data, t);
}

void ReadPattern(const IniStore& ini, DeviceData& data, int p) {
  Pattern& pattern = data.Patterns[p];
  for (auto& rec : pattern.Records) ClearRecord(rec);
  const std::string section = Numbered("Pattern", p);
  const int n = std::min(ini.ReadInteger(section, "Size", 0), kRecordCount);
  for (int k = 0; k < n; ++k) {
    const std::string value = ini.ReadString(section, Numbered("Record", k), "");
    if (value.empty()) break;
    const auto f = SplitDelimited(value, 2 + kParamCount);
    PtnRec& r = pattern.Records[k];
    r.Target = static_cast<uint8_t>(ParseIniInt(f[0], 0));
    r.Time = FieldTime(f[1]);
    for (int i = 0; i < kParamCount; ++i) {
      r.Params[i] = static_cast<uint8_t>(ParseIniInt(f[2 + i], 0));
    }
    r.Comment = ini.ReadString(section, Numbered("Rem", k), "");
  }
  SortRecords(data, p);
}

}  // namespace

bool ReadDataFile(const std::string& path, DeviceData& data) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadDataBytes(*bytes, path, data);
  return true;
}

void ReadDataBytes(std::string_view bytes, const std::string& name, DeviceData& data) {
  IniStore ini;
  ini.LoadText(DecodeFileBytes(bytes).text);

  // Everything is read into a copy first, so that a file that fails half-way
  // leaves the program's data set as it was.
  auto fresh = std::make_unique<DeviceData>(data);
  for (auto& e : fresh->Schedule) ClearSchItem(e);
  ReadSchedule(ini, name, *fresh);
  for (int t = 0; t < kTableCount; ++t) ReadTable(ini, *fresh, t);
  for (int p = 0; p < kPatternCount; ++p) ReadPattern(ini, *fresh, p);

  data.Schedule = std::move(fresh->Schedule);
  data.Tables = std::move(fresh->Tables);
  data.Patterns = std::move(fresh->Patterns);
}

void WriteDataFile(const std::string& path, DeviceData& data) {
  IniStore ini(path);
  ini.WriteString(kGeneral, "Version", VersionDigits());

  ini.EraseSection(kSchedule);
  const int n = UsedLength(data.Schedule);
  for (int i = 0; i < n; ++i) ini.WriteString(kSchedule, Numbered("Data", i), SchValue(data.Schedule[i]));
  ini.WriteInteger(kSchedule, "Size", n);

  for (int t = 0; t < kTableCount; ++t) {
    SortSteps(data, t);
    const std::string section = Numbered("TimeTable", t);
    ini.EraseSection(section);
    const auto& steps = data.Tables[t].Steps;
    const int n = UsedLength(steps);
    for (int k = 0; k < n; ++k) {
      ini.WriteString(section, Numbered("Step", k), StepValue(steps[k]));
      ini.WriteString(section, Numbered("Rem", k), steps[k].Comment);
    }
    ini.WriteInteger(section, "Size", n);
  }

  for (int p = 0; p < kPatternCount; ++p) {
    SortRecords(data, p);
    const std::string section = Numbered("Pattern", p);
    ini.EraseSection(section);
    const auto& records = data.Patterns[p].Records;
    const int n = UsedLength(records);
    for (int k = 0; k < n; ++k) {
      ini.WriteString(section, Numbered("Record", k), RecordValue(records[k]));
      ini.WriteString(section, Numbered("Rem", k), records[k].Comment);
    }
    ini.WriteInteger(section, "Size", n);
  }

  ini.Save();
}

}  // namespace varnel
