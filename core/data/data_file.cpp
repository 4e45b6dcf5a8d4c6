#include "core/data/data_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "core/data/date_text.h"
#include "core/data/ini_store.h"
#include "core/data/names.h"
#include "core/data/slot_list.h"
#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/io/atomic_file.h"
#include "core/io/code_points.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"
#include "core/text/product_version.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

constexpr const char* kGeneral = "General";
constexpr const char* kSchedule = "Schedule";
// The longest time an "hh:mm:ss" field holds.
constexpr int32_t kMaxFieldTime = 99 * 3600 + 59 * 60 + 59;
// Comments have no length limit: one the window took, of any length, is
// read back whole, not cut at the profile readers' 2047 characters.
constexpr size_t kWholeComment = std::string::npos;

std::string Numbered(const char* name, int index) {
  return name + std::to_string(index + 1);
}

// Names numbered from 1 ("Step1", "Step2", ...), each made once: every read
// and write of a data file looks up or writes all of them.
template <int N>
class NumberedNames {
 public:
  explicit NumberedNames(const char* stem) {
    for (int i = 0; i < N; ++i) names_[static_cast<size_t>(i)] = Numbered(stem, i);
  }
  // The name numbered i + 1.
  const std::string& operator[](int i) const { return names_[static_cast<size_t>(i)]; }

 private:
  std::array<std::string, N> names_;
};

const NumberedNames<kSchItemCount> kDataKeys("Data");
const NumberedNames<kTableCount> kTableSections("TimeTable");
const NumberedNames<kStepCount> kStepKeys("Step");
const NumberedNames<kPatternCount> kPatternSections("Pattern");
const NumberedNames<kRecordCount> kRecordKeys("Record");
const NumberedNames<std::max(kStepCount, kRecordCount)> kRemKeys("Rem");

std::string Format(const char* fmt, auto... args) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), fmt, args...);
  return buf;
}

// The first three digits of the program's version, as three decimal digits.
std::string VersionDigits() {
  return Format("%03u", static_cast<unsigned>(ProductVersionNumber()));
}

// Made in one string with room for it all: every part but the whole fits
// inside a string without memory of its own.
std::string SchValue(const SchItem& e) {
  std::string v = SchDateText(e.StartDate, e.Kind);
  v.reserve(48);
  v += ',';
  v += SchDateText(e.EndDate, e.Kind);
  v += Format(",0x%04x,0x%04x", static_cast<unsigned>(e.WeekdayMask), static_cast<unsigned>(e.HolidayMask));
  v += ',';
  v += std::to_string(e.TableNo);
  return v;
}

// A time as its "hh:mm:ss" field, held within what the field can carry.
std::string FieldTimeText(int32_t seconds) {
  return SecondsToText(std::clamp(seconds, 0, kMaxFieldTime));
}

std::string StepValue(const TblStep& s) {
  return std::to_string(s.Kind) + "," + FieldTimeText(s.Time) + "," + std::to_string(s.PatternNo);
}

std::string RecordValue(const PtnRec& r) {
  std::string v = std::to_string(r.Target) + "," + FieldTimeText(r.Time);
  v.reserve(v.size() + r.Params.size() * std::size(",0xFF"));
  for (const uint8_t p : r.Params) v += Format(",0x%02X", static_cast<unsigned>(p));
  return v;
}

// What reading skipped or corrected, and which keys of the sections the
// writer rewrites it did not use (they do not survive a save). The reader
// takes one section at a time: Use marks keys of the section that the next
// Unused tells about.
class Notes {
 public:
  explicit Notes(DataFileNotes* out) : out_(out) {
    // Room for the keys of the longest section at once.
    if (out_) {
      used_.reserve(std::max(kSchItemCount, 2 * kStepCount) + 1);
      lines_.reserve(used_.capacity());
    }
  }

  void Add(DataFileNote note) {
    if (out_) out_->push_back(std::move(note));
  }
  // Marks a key of the section being read as read (or already told about);
  // the name must last until Unused (a literal or a NumberedNames name).
  void Use(std::string_view key) {
    if (out_) used_.push_back(key);
  }

  // Tells every line of the section that the reader did not use (ref: the
  // section found; with none there is nothing to tell), and starts the next
  // section with no key used.
  void Unused(const IniStore& ini, IniStore::SectionRef ref, const std::string& section) {
    if (!out_ || !ref) {
      used_.clear();
      return;
    }
    std::sort(used_.begin(), used_.end(), KeyLess);
    seen_.assign(used_.size(), 0);
    ini.SectionLines(ref, lines_);
    int others = 0;    // lines that are no key
    std::string keys;  // the keys dropped, ", " between them
    for (const auto& line : lines_) {
      if (line.key.empty()) {
        ++others;
        continue;
      }
      // A key written twice: only the first is read.
      const auto it = std::lower_bound(used_.begin(), used_.end(), line.key, KeyLess);
      const auto at = static_cast<size_t>(it - used_.begin());
      if (it != used_.end() && !KeyLess(line.key, *it) && !seen_[at]) {
        seen_[at] = 1;
        continue;
      }
      if (!keys.empty()) keys += ", ";
      keys += line.key;
    }
    used_.clear();
    if (keys.empty() && others == 0) return;
    DataFileNote dropped{NoteKind::Dropped, section};
    dropped.text = std::move(keys);
    dropped.count = others;
    out_->push_back(std::move(dropped));
  }

 private:
  // Key names are matched as the store matches them.
  static bool KeyLess(std::string_view a, std::string_view b) { return CompareIniNames(a, b) < 0; }

  DataFileNotes* out_;
  std::vector<std::string_view> used_;  // keys of the section being read
  // Unused's own, kept for their room: the lines of one section and which
  // of the used keys were met.
  std::vector<IniStore::RawLine> lines_;
  std::vector<char> seen_;
};

// Seconds of an "hh:mm:ss" field; the separators are not looked at. Any
// other length or a time below zero (a minus sign) gives 0, and a time
// beyond 99:59:59 (which the field cannot hold) gives 99:59:59; all are told.
int32_t FieldTime(const std::string& f, const std::string& section, const std::string& key, Notes& notes) {
  const int32_t t = CharCount(f) != 8 ? -1
                                      : 3600 * ParseIniInt(CharSubstr(f, 0, 2), 0) +
                                            60 * ParseIniInt(CharSubstr(f, 3, 2), 0) + ParseIniInt(CharSubstr(f, 6, 2), 0);
  if (t < 0) {
    notes.Add({NoteKind::TimeUnread, section, key, NoteField::None, f});
    return 0;
  }
  if (t > kMaxFieldTime) {
    notes.Add({NoteKind::TimeTooLong, section, key, NoteField::None, f});
    return kMaxFieldTime;
  }
  return t;
}

// Tells a field whose text is no number as ParseIniInt reads one (it gives
// its default, `read_as`, or none); an empty field is its default without a
// word. True when told.
bool TellNoNumber(const std::string& f, NoteField field, int read_as, bool none, const std::string& section,
                  const std::string& key, Notes& notes) {
  if (f.empty() || ParseIniInt(f, 0) != 0 || ParseIniInt(f, 1) != 1) return false;
  notes.Add({NoteKind::NotANumber, section, key, field, f, read_as, none});
  return true;
}

// A number field that must fit a byte; another value is told and cut to
// its low byte, as it always was. A text that is no number is told and
// read as def; an empty field is def without a word.
uint8_t FieldByte(const std::string& f, int32_t def, NoteField field, const std::string& section,
                  const std::string& key, Notes& notes) {
  if (TellNoNumber(f, field, def, false, section, key, notes)) return static_cast<uint8_t>(def);
  const int32_t v = ParseIniInt(f, def);
  if (v < 0 || v > 255) notes.Add({NoteKind::OutOfRange, section, key, field, f, v & 0xFF});
  return static_cast<uint8_t>(v);
}

// A day mask (weekdays or holiday marks). An empty field is no days; a text
// that is no number is told and read as no days too, since the entry would
// otherwise never run without a word.
uint32_t FieldMask(const std::string& f, NoteField field, const std::string& section, const std::string& key,
                   Notes& notes) {
  TellNoNumber(f, field, 0, true, section, key, notes);
  return static_cast<uint32_t>(ParseIniInt(f, 0));
}

// The "Size" of a section: the number of entries to read, at most max.
// Missing means none; anything that is no count is told and read as none.
int ReadSize(const IniStore& ini, IniStore::SectionRef ref, const std::string& section, int max, Notes& notes) {
  if (!ref) return 0;
  notes.Use("Size");
  const std::string text = ini.ReadString(ref, "Size", "");
  // A missing "Size" reads as empty too, and is no note: only one there is told.
  if (text.empty() && !ini.ValueExists(ref, "Size")) return 0;
  const int32_t n = ParseIniInt(text, -1);
  if (n < 0) {
    notes.Add({NoteKind::SizeNoCount, section, "Size", NoteField::None, text});
    return 0;
  }
  if (n > max) {
    DataFileNote note{NoteKind::SizeTooLarge, section, "Size", NoteField::None, text};
    note.count = max;
    notes.Add(std::move(note));
    return max;
  }
  return n;
}

// Entries first to n-1 of a list that ends early: all of them are skipped.
// why is Missing or NotDates.
template <int N>
void NoteSkipped(const std::string& section, const NumberedNames<N>& keys, int first, int n, NoteKind why,
                 Notes& notes) {
  DataFileNote note{why, section, keys[first]};
  note.count = n - first;
  notes.Add(std::move(note));
  for (int k = first; k < n; ++k) notes.Use(keys[k]);
}

SchDay ParseSchDate(const std::string& field, bool every_year) {
  return {every_year ? 2000 : ParseIniInt(CharSubstr(field, 0, 4), 2000),
          ParseIniInt(CharSubstr(field, 5, 2), 1), ParseIniInt(CharSubstr(field, 8, 2), 1)};
}

// The schedule's entries in order (at most 200); throws DateConvertError
// naming the file and the entry for a date that does not exist.
std::vector<SchItem> ReadSchedule(const IniStore& ini, const std::string& path, Notes& notes,
                                  std::vector<std::string>& f) {
  std::vector<SchItem> entries;
  const auto ref = ini.FindSection(kSchedule);
  const int n = ReadSize(ini, ref, kSchedule, kSchItemCount, notes);
  entries.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string& key = kDataKeys[i];
    const std::string value = ini.ReadString(ref, key, "");
    SplitDelimited(value, 5, f);
    if (CharCount(f[0]) != 10 || CharCount(f[1]) != 10) {
      NoteSkipped(kSchedule, kDataKeys, i, n, value.empty() ? NoteKind::Missing : NoteKind::NotDates, notes);
      break;
    }
    notes.Use(key);

    SchItem& e = entries.emplace_back();
    e.Kind = CharSubstr(f[0], 0, 4) == "XXXX" ? kSchEveryYear : kSchDated;
    const bool every_year = e.Kind == kSchEveryYear;
    try {
      SetSchDates(e, ParseSchDate(f[0], every_year), ParseSchDate(f[1], every_year));
    } catch (const DateConvertError&) {
      FileProblem problem{path, FileAction::Read, FileReason::BadDate};
      problem.key = std::string("[") + kSchedule + "] " + key;
      problem.value = value;
      throw FileError(problem);
    }
    // A year the device cannot keep is read as it is, told, and not sent.
    if (!every_year) {
      for (const auto& [start, day] : {std::pair{true, SchStartDay(e)}, std::pair{false, SchEndDay(e)}}) {
        if (day.year < kDeviceFirstYear || day.year > kDeviceLastYear) {
          notes.Add({NoteKind::YearNotKept, kSchedule, key, start ? NoteField::StartYear : NoteField::EndYear,
                     std::to_string(day.year), day.year});
        }
      }
    }
    e.WeekdayMask = FieldMask(f[2], NoteField::WeekdayMask, kSchedule, key, notes);
    e.HolidayMask = FieldMask(f[3], NoteField::HolidayMask, kSchedule, key, notes);
    // A missing field is no table; anything else outside 0..31 (or -1) is told.
    e.TableNo = f[4].empty() ? -1 : ParseIniInt(f[4], INT32_MIN);
    if (e.TableNo < -1 || e.TableNo >= kTableCount) {
      notes.Add({NoteKind::OutOfRange, kSchedule, key, NoteField::TableNo, f[4], 0, true});
      e.TableNo = -1;
    }
  }
  return entries;
}

// Reads a table into its slots (each slot read sets all but its tag; the
// others are cleared) and tells what the section held that was not read.
// f is room for a line's fields.
void ReadTable(const IniStore& ini, DeviceData& data, int t, Notes& notes, std::vector<std::string>& f) {
  TimeTable& table = data.Tables[t];
  const std::string& section = kTableSections[t];
  const auto ref = ini.FindSection(section);
  const int n = ReadSize(ini, ref, section, kStepCount, notes);
  int k = 0;
  for (; k < n; ++k) {
    const std::string& key = kStepKeys[k];
    const std::string value = ini.ReadString(ref, key, "");
    if (value.empty()) {
      NoteSkipped(section, kStepKeys, k, n, NoteKind::Missing, notes);
      break;
    }
    const std::string& rem = kRemKeys[k];
    notes.Use(key);
    SplitDelimited(value, 3, f);
    TblStep& s = table.Steps[k];
    s.Kind = FieldByte(f[0], 0, NoteField::Kind, section, key, notes);
    if (s.Kind == kStepUnset) notes.Add({NoteKind::EmptyLine, section, key, NoteField::Kind, f[0]});
    s.Time = FieldTime(f[1], section, key, notes);
    // A missing field is no pattern, and so is a text that is no number,
    // which is told; a number keeps its low 16 bits, as it always has.
    TellNoNumber(f[2], NoteField::PatternNo, 0, true, section, key, notes);
    s.PatternNo = static_cast<int16_t>(ParseIniInt(f[2], -1));
    s.Comment = ini.ReadString(ref, rem, "", kWholeComment);
    notes.Use(rem);
  }
  ClearSlotsAfter(table.Steps, k - 1);
  SortSteps(data, t);
  notes.Unused(ini, ref, section);
}

// Reads a pattern as ReadTable reads a table.
void ReadPattern(const IniStore& ini, DeviceData& data, int p, Notes& notes, std::vector<std::string>& f) {
  Pattern& pattern = data.Patterns[p];
  const std::string& section = kPatternSections[p];
  const auto ref = ini.FindSection(section);
  const int n = ReadSize(ini, ref, section, kRecordCount, notes);
  int k = 0;
  for (; k < n; ++k) {
    const std::string& key = kRecordKeys[k];
    const std::string value = ini.ReadString(ref, key, "");
    if (value.empty()) {
      NoteSkipped(section, kRecordKeys, k, n, NoteKind::Missing, notes);
      break;
    }
    const std::string& rem = kRemKeys[k];
    notes.Use(key);
    SplitDelimited(value, 2 + kParamCount, f);
    PtnRec& r = pattern.Records[k];
    r.Target = FieldByte(f[0], 0, NoteField::Target, section, key, notes);
    if (r.Target == kTargetEmpty) notes.Add({NoteKind::EmptyLine, section, key, NoteField::Target, f[0]});
    r.Time = FieldTime(f[1], section, key, notes);
    for (int i = 0; i < kParamCount; ++i) {
      r.Params[i] = FieldByte(f[2 + i], 0, NoteField::Param, section, key, notes);
    }
    r.Comment = ini.ReadString(ref, rem, "", kWholeComment);
    notes.Use(rem);
  }
  ClearSlotsAfter(pattern.Records, k - 1);
  SortRecords(data, p);
  notes.Unused(ini, ref, section);
}

// Whether the store holds at least one section of a data file.
bool HoldsDataSections(const IniStore& ini) {
  if (ini.SectionExists(kGeneral) || ini.SectionExists(kSchedule)) return true;
  for (int t = 0; t < kTableCount; ++t) {
    if (ini.SectionExists(kTableSections[t])) return true;
  }
  for (int p = 0; p < kPatternCount; ++p) {
    if (ini.SectionExists(kPatternSections[p])) return true;
  }
  return false;
}

}  // namespace

bool ReadDataFile(const std::string& path, DeviceData& data, DataFileNotes* notes) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ReadDataBytes(*bytes, path, data, notes);
  return true;
}

void ReadDataBytes(std::string_view bytes, const std::string& name, DeviceData& data, DataFileNotes* notes) {
  IniStore ini;
  ini.LoadBytes(bytes, name);
  if (!HoldsDataSections(ini)) throw FileError(name, FileAction::Read, FileReason::NotDataFile);

  DataFileNotes found;
  Notes told(notes ? &found : nullptr);
  // Bytes that are no text come first: every comment after them is in doubt.
  if (const auto& bad = ini.BadBytes()) {
    DataFileNote note{NoteKind::BadBytes};
    note.reason = bad->reason;
    note.line = bad->line;
    found.push_back(std::move(note));
  }
  // The schedule is the one part whose reading can fail (a date that does
  // not exist): it is read aside first, so such a file leaves the program's
  // data set as it was. From here on nothing fails.
  // The fields of a line, kept from one line to the next.
  std::vector<std::string> fields;
  const std::vector<SchItem> entries = ReadSchedule(ini, name, told, fields);
  told.Unused(ini, ini.FindSection(kSchedule), kSchedule);
  static const SchItem kCleared{};
  for (size_t i = 0; i < data.Schedule.size(); ++i) data.Schedule[i] = i < entries.size() ? entries[i] : kCleared;
  for (int t = 0; t < kTableCount; ++t) ReadTable(ini, data, t, told, fields);
  for (int p = 0; p < kPatternCount; ++p) ReadPattern(ini, data, p, told, fields);
  if (notes) *notes = std::move(found);
}

namespace {

// The sections of the schedule, the tables and the patterns, each written
// whole (IniStore::ReplaceSection): a list's values are made first, and the
// lines view them. Kept for their room from one section to the next.
class ListWriter {
 public:
  // Room for the longest list (the schedule's, the tables' lines) at once.
  explicit ListWriter(IniStore& ini) : ini_(ini) {
    values_.reserve(std::max(kSchItemCount, kStepCount) + 1);
    lines_.reserve(std::max(kSchItemCount, 2 * kStepCount) + 1);
  }

  // Each used slot under its numbered key, its comment under "RemN" after it
  // when the slots have comments, then "Size".
  template <typename Slot, size_t N, int K>
  void Write(const std::string& section, const std::array<Slot, N>& slots, const NumberedNames<K>& keys,
             std::string (*value_of)(const Slot&)) {
    const int n = UsedLength(slots);
    values_.resize(static_cast<size_t>(n) + 1);
    for (int k = 0; k < n; ++k) values_[static_cast<size_t>(k)] = value_of(slots[static_cast<size_t>(k)]);
    values_[static_cast<size_t>(n)] = std::to_string(n);
    lines_.clear();
    for (int k = 0; k < n; ++k) {
      lines_.push_back({keys[k], values_[static_cast<size_t>(k)]});
      if constexpr (requires { slots[0].Comment; }) {
        lines_.push_back({kRemKeys[k], slots[static_cast<size_t>(k)].Comment});
      }
    }
    lines_.push_back({"Size", values_[static_cast<size_t>(n)]});
    ini_.ReplaceSection(section, lines_);
  }

 private:
  IniStore& ini_;
  std::vector<std::string> values_;
  std::vector<IniStore::KeyValue> lines_;
};

// The programme of data written into ini, the file saved over as read.
std::string WriteOver(IniStore& ini, const std::string& name, DeviceData& data) {
  ini.WriteString(kGeneral, "Version", VersionDigits());
  ListWriter lists(ini);
  lists.Write(kSchedule, data.Schedule, kDataKeys, SchValue);
  for (int t = 0; t < kTableCount; ++t) {
    SortSteps(data, t);
    lists.Write(kTableSections[t], data.Tables[t].Steps, kStepKeys, StepValue);
  }
  for (int p = 0; p < kPatternCount; ++p) {
    SortRecords(data, p);
    lists.Write(kPatternSections[p], data.Patterns[p].Records, kRecordKeys, RecordValue);
  }
  return TextFileBytes(name, ini.Text());
}

// The file saved over, loaded for its other sections: what stops that
// stops the save.
void LoadSavedOver(IniStore& ini, std::string_view existing, const std::string& name) {
  ReadingForSave([&] { ini.LoadBytes(existing, name); });
}

}  // namespace

std::string WriteDataBytes(std::string_view existing, const std::string& name, DeviceData& data) {
  IniStore ini;
  LoadSavedOver(ini, existing, name);
  return WriteOver(ini, name, data);
}

std::optional<FileProblem> WriteDataFile(const std::string& path, DeviceData& data, OverBadBytes over) {
  // What stands at path is checked before it is read for its other sections.
  CheckSaveTarget(path);
  IniStore ini;
  LoadSavedOver(ini, ReadFileToSaveOver(path).value_or(std::string()), path);
  if (ini.BadBytes() && over == OverBadBytes::Refuse) return ini.BadBytes();
  WriteFileAtomic(path, WriteOver(ini, path, data));
  return std::nullopt;
}

}  // namespace varnel
