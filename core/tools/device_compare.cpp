/*
 * Compares two DeviceData field by field and puts the differences into words. CompareOnDevice
 * copies the programme, puts the copy in send order and passes it to CompareAsHeld. CompareAsHeld
 * runs CompareSettings and CompareList for each selected part and appends DeviceDifference records
 * in the order settings, schedule, tables, patterns. EntryFields, StepFields and RecordFields turn
 * each slot into an ordered list of fields, so the two sides pair up by position. The text
 * functions turn a difference into screen words through a DiffWords table of function pointers, so
 * another notation can reuse the same walk.
 */
#include "core/tools/device_compare.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/data/hdr_selections.h"
#include "core/data/names.h"
#include "core/data/schedule_ops.h"
#include "core/data/send_order.h"
#include "core/data/slot_list.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

// The marks the program shows of each mask.
constexpr uint32_t kWeekdayBits = 0x7F;
// Only these three holiday bits count, so any other bit in HolidayMask never makes a difference.
constexpr uint32_t kHolidayBits = kHolidayBit | kDayBeforeHolidayBit | kDayAfterHolidayBit;

// One slot as its fields, in the order they are told.
using Fields = std::vector<std::pair<DiffField, DiffValue>>;

// Only the number is set and the bytes stay zero, so comparing two whole DiffValues for any field
// but Params compares just the numbers.
DiffValue Number(int64_t n) {
  DiffValue v;
  v.number = n;
  return v;
}

int64_t DayNumber(const SchDay& d) {
  // The year is widened before the multiply. For example, 2026/04/01 gives 20260401, and a year of
  // 0 ('XXXX') gives 401.
  return int64_t{d.year} * 10000 + d.month * 100 + d.day;
}

// The masks are cut to the bits the program shows, so differences in hidden bits are not reported.
Fields EntryFields(const SchItem& e) {
  return {{DiffField::Kind, Number(e.Kind)},
          {DiffField::Start, Number(DayNumber(SchStartDay(e)))},
          {DiffField::End, Number(DayNumber(SchEndDay(e)))},
          {DiffField::Weekdays, Number(e.WeekdayMask & kWeekdayBits)},
          {DiffField::Holidays, Number(e.HolidayMask & kHolidayBits)},
          {DiffField::Table, Number(e.TableNo)}};
}

Fields StepFields(const TblStep& s) {
  return {{DiffField::Kind, Number(s.Kind)}, {DiffField::Time, Number(s.Time)}, {DiffField::Pattern, Number(s.PatternNo)}};
}

// The number stays 0 here, so records compare their parameters only through the 16 bytes.
Fields RecordFields(const PtnRec& r) {
  DiffValue params;
  params.bytes = r.Params;
  return {{DiffField::Target, Number(r.Target)}, {DiffField::Time, Number(r.Time)}, {DiffField::Params, params}};
}

// The slots of a list a side holds: those before the first unused one,
// which ends the list on a device.
template <typename Slot, std::size_t N>
std::vector<const Slot*> Held(const std::array<Slot, N>& slots) {
  // Stops at the first unused slot, so a used slot that sits after a gap is not seen at all.
  std::vector<const Slot*> out;
  for (const Slot& s : slots) {
    if (!SlotUsed(s)) break;
    out.push_back(&s);
  }
  return out;
}

template <typename Slot, std::size_t N, typename FieldsOf>
void CompareList(DiffPart part, int list, const std::array<Slot, N>& a, const std::array<Slot, N>& b,
                 FieldsOf fields_of, std::vector<DeviceDifference>& out) {
  const std::vector<const Slot*> x = Held(a);
  const std::vector<const Slot*> y = Held(b);
  // Runs to the end of the longer list. Slots past the end of the shorter one are reported as held
  // by one side only.
  for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    DeviceDifference d;
    d.part = part;
    d.list = list;
    d.slot = static_cast<int>(i);
    d.in_a = i < x.size();
    d.in_b = i < y.size();
    if (d.in_a && d.in_b) {
      const Fields fa = fields_of(*x[i]);
      const Fields fb = fields_of(*y[i]);
      // Pairing by index k relies on fields_of giving the same fields in the same order for every
      // slot of a kind.
      for (size_t k = 0; k < fa.size(); ++k) {
        if (fa[k].second != fb[k].second) d.fields.push_back({fa[k].first, fa[k].second, fb[k].second});
      }
      // A slot held by both sides whose fields all match adds nothing to the output.
      if (d.fields.empty()) continue;
    } else {
      // One side only: every field of the side that has the slot is listed, and the missing side
      // gets a default DiffValue (0). For example, with three steps in a and two in b, slot 2 gets
      // in_b false and b values of 0.
      for (const auto& [field, value] : fields_of(d.in_a ? *x[i] : *y[i])) {
        d.fields.push_back({field, d.in_a ? value : DiffValue{}, d.in_b ? value : DiffValue{}});
      }
    }
    out.push_back(std::move(d));
  }
}

// Settings compare as the list indexes HdrToSelections gives. list stays -1, and in_a and in_b
// keep their default of true.
void CompareSettings(const HdrInfo& a, const HdrInfo& b, std::vector<DeviceDifference>& out) {
  const HdrSelections x = HdrToSelections(a);
  const HdrSelections y = HdrToSelections(b);
  for (int i = 0; i < kHdrListCount; ++i) {
    if (x[i] == y[i]) continue;
    DeviceDifference d;
    d.part = DiffPart::Setting;
    d.slot = i;
    d.fields.push_back({DiffField::Setting, Number(x[i]), Number(y[i])});
    out.push_back(std::move(d));
  }
}

// ---- Texts ----

std::string Hex2(unsigned v) {
  // Only the low byte is used, as two uppercase hex digits: 13 gives "0D".
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFFu);
  return buf;
}

// -1 gives the name followed by "なし". Any other value is shown 1-based, so 2 gives the name
// followed by "3".
std::string NumberOrNone(const char* name, int64_t zero_based) {
  return std::string(name) + (zero_based == -1 ? std::string("なし") : std::to_string(zero_based + 1));
}

// Reverses DayNumber: 20260401 gives "2026/04/01", and 401 gives "XXXX/04/01".
std::string DayText(int64_t n) {
  const int64_t year = n / 10000;
  char buf[40];
  if (year == 0) {
    std::snprintf(buf, sizeof buf, "XXXX/%02d/%02d", static_cast<int>(n / 100 % 100), static_cast<int>(n % 100));
  } else {
    std::snprintf(buf, sizeof buf, "%04lld/%02d/%02d", static_cast<long long>(year),
                  static_cast<int>(n / 100 % 100), static_cast<int>(n % 100));
  }
  return buf;
}

// Appends chars[i] for each set bit i below N. When no bit is set, "なし" follows the name.
template <std::size_t N>
std::string MarksText(const char* name, int64_t mask, const std::array<const char*, N>& chars) {
  std::string s = name;
  for (std::size_t i = 0; i < N; ++i) {
    if (mask & (int64_t{1} << i)) s += chars[i];
  }
  return s.size() == std::string(name).size() ? s + "なし" : s;
}

std::string EntryKindText(int64_t kind) {
  if (kind == kSchDated) return "年指定";
  if (kind == kSchEveryYear) return "毎年";
  return "種類" + std::to_string(kind);
}

// Kind is worded as an entry kind for schedule entries and as a step kind otherwise. RecordFields
// yields no Kind, so records never reach that branch.
std::string FieldText(DiffPart part, DiffField field, const DiffValue& v) {
  switch (field) {
    case DiffField::Setting: return std::to_string(v.number);
    case DiffField::Kind:
      return part == DiffPart::Entry ? EntryKindText(v.number) : StepKindText(static_cast<uint8_t>(v.number));
    case DiffField::Start:
    case DiffField::End: return DayText(v.number);
    case DiffField::Weekdays: return MarksText("曜日", v.number, WeekdayChars);
    case DiffField::Holidays: return MarksText("祝日", v.number, HolidayMarkChars);
    case DiffField::Table: return NumberOrNone("時間表", v.number);
    case DiffField::Time: return SecondsToText(static_cast<int32_t>(v.number));
    case DiffField::Pattern: return NumberOrNone("パターン", v.number);
    case DiffField::Target: {
      const std::string name = TargetName(static_cast<int>(v.number));
      // A target without a name falls back to "対象" followed by its number.
      return name.empty() ? "対象" + std::to_string(v.number) : name;
    }
    case DiffField::Params: {
      std::string s;
      // All parameter bytes are joined as hex with no separator.
      for (uint8_t b : v.bytes) s += Hex2(b);
      return s;
    }
  }
  // Reached only for a field value outside the enum's listed members.
  return {};
}

}  // namespace

std::vector<DeviceDifference> CompareOnDevice(const DeviceData& programme, const DeviceData& device,
                                              const ProgrammeParts& parts) {
  // In send order every used slot stands before the first unused one, so
  // the programme is held as a send leaves it.
  auto sent = std::make_unique<DeviceData>(programme);
  // Only the copy is reordered, so the caller's programme is left unchanged.
  PutInSendOrder(*sent);
  return CompareAsHeld(*sent, device, parts);
}

std::vector<DeviceDifference> CompareAsHeld(const DeviceData& a, const DeviceData& b, const ProgrammeParts& parts) {
  std::vector<DeviceDifference> out;
  // Each part runs only when the parts selection names it, which also keeps the output in the
  // order settings, schedule, tables, patterns.
  if (parts.settings) CompareSettings(a.Hdr, b.Hdr, out);
  // Schedule entries belong to no table or pattern, so their list is -1.
  if (parts.schedule) CompareList(DiffPart::Entry, -1, a.Schedule, b.Schedule, EntryFields, out);
  for (int t = 0; t < kTableCount; ++t) {
    if (parts.tables[t]) CompareList(DiffPart::Step, t, a.Tables[t].Steps, b.Tables[t].Steps, StepFields, out);
  }
  for (int p = 0; p < kPatternCount; ++p) {
    if (parts.patterns[p]) {
      CompareList(DiffPart::Record, p, a.Patterns[p].Records, b.Patterns[p].Records, RecordFields, out);
    }
  }
  return out;
}

std::string DifferenceItem(const DeviceDifference& d) {
  switch (d.part) {
    // For settings, the slot is the HdrList index stored by CompareSettings.
    case DiffPart::Setting: return SettingPlaceName(static_cast<HdrList>(d.slot));
    case DiffPart::Entry: return EntryPlaceName(d.slot);
    case DiffPart::Step: return StepPlaceName(d.list, d.slot);
    case DiffPart::Record: return RecordPlaceName(d.list, d.slot);
  }
  return {};
}

std::string DifferenceValue(const DeviceDifference& d, DiffField field, const DiffValue& value) {
  return FieldText(d.part, field, value);
}

std::string DifferenceSide(const DeviceDifference& d, bool side_a, const DiffWords& words) {
  // The side that lacks the slot shows the single word words.none instead of its fields.
  if (!(side_a ? d.in_a : d.in_b)) return words.none;
  std::string s;
  for (const FieldDifference& f : d.fields) {
    if (!s.empty()) s += " ";
    // Fields are joined with single blanks, each one worded through the words table.
    s += words.value(d, f.field, side_a ? f.a : f.b);
  }
  return s;
}

std::string DifferenceText(const DeviceDifference& d, const std::string& a_label, const std::string& b_label,
                           const DiffWords& words) {
  // Both sides are worded through the same DiffWords table, so the item and values share one
  // notation.
  return words.item(d) + ": " + a_label + " " + DifferenceSide(d, true, words) + " / " + b_label + " " +
         DifferenceSide(d, false, words);
}

std::string CompareSummary(size_t differences) {
  // A count of zero gives the match text; any other count is written before the difference text.
  return differences == 0 ? "一致しました" : std::to_string(differences) + "箇所の相違があります";
}

}  // namespace varnel
