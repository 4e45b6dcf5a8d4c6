/*
 * Builds the programme as text in three sections: schedule, tables, patterns. The schedule stops
 * at its first empty entry, while tables and patterns skip unused slots and keep going, numbering
 * each used slot from 1. A heading is written only before a table's or pattern's first used slot.
 * Small helpers turn each field into text.
 */
#include "core/tools/programme_text.h"

#include "core/data/data_file.h"
#include "core/params/param_codec.h"
#include "core/params/time_text.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

// The names of the record targets, as the pattern page lists them.
const std::vector<std::string> kTargetNames = {"1=接点出力", "16=シリアル1送出", "17=シリアル2送出"};

// 0 gives "-". Otherwise the number is matched against the part before "=" in kTargetNames and the
// part after it is returned, so 16 gives "シリアル1送出". An unknown target shows its number.
std::string TargetText(uint8_t target) {
  if (target == 0) return "-";
  const std::string code = std::to_string(target);
  for (const auto& entry : kTargetNames) {
    if (SplitHead(entry, "=") == code) return SplitTail(entry, "=");
  }
  return code;
}

std::string NumberOrDash(int32_t zero_based) {
  // -1 gives "-"; other values are shown 1-based.
  return zero_based == -1 ? "-" : std::to_string(zero_based + 1);
}

std::string OneField(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string Marks(const SchItem& e) {
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  static const char* const kHolidays[] = {"祝", "前", "後"};
  std::string out;
  // Always seven weekday places and three holiday places, each showing its mark or "-", so the
  // columns line up from row to row.
  for (int i = 0; i < 7; ++i) out += (e.WeekdayMask >> i & 1u) ? kWeekdays[i] : "-";
  for (int i = 0; i < 3; ++i) out += (e.HolidayMask >> i & 1u) ? kHolidays[i] : "-";
  return out;
}

std::string ParamText(const PtnRec& r) {
  if (r.Target == kTargetContact) return ContactParamText(r.Params);
  if (r.Target == kTargetSer1 || r.Target == kTargetSer2) return ParamBytesToText(r.Params);
  // Targets other than the contact and the two serial outputs show no parameters.
  return {};
}

}  // namespace

std::string StepKindText(uint8_t kind) {
  switch (kind) {
    case kStepClock: return "時刻";
    case kStepSunrisePlus: return "日出 +";
    case kStepSunriseMinus: return "日出 -";
    case kStepSunsetPlus: return "日入 +";
    case kStepSunsetMinus: return "日入 -";
    default: return std::to_string(kind);
  }
}

std::string ContactParamText(const std::array<uint8_t, kParamCount>& params) {
  std::string out;
  for (const uint8_t p : params) {
    switch (p) {
      case 0: out += '_'; break;
      case 1: out += 'O'; break;
      case 2: out += 'X'; break;
      case 4: out += 'P'; break;
      // Values other than 0, 1, 2 and 4 add nothing, so the text can be shorter than 16
      // characters.
      default: break;
    }
  }
  return out;
}

std::string ProgrammeText(const DeviceData& data) {
  std::string out = "[スケジュール]\n";
  // The schedule ends at its first empty entry; entries after it are not written.
  for (int i = 0; i < kSchItemCount && data.Schedule[i].Kind != kSchEmpty; ++i) {
    const SchItem& e = data.Schedule[i];
    out += std::to_string(i + 1) + "\t" + SchDateText(e.StartDate, e.Kind) + "\t" +
           SchDateText(e.EndDate, e.Kind) + "\t" + Marks(e) + "\t" + NumberOrDash(e.TableNo) +
           "\n";
  }
  for (int t = 0; t < kTableCount; ++t) {
    const auto& steps = data.Tables[t].Steps;
    bool heading = false;
    for (int k = 0; k < kStepCount; ++k) {
      const TblStep& s = steps[k];
      // An unset step is skipped, not treated as the end, so the used steps after it keep their
      // slot numbers.
      if (s.Kind == kStepUnset) continue;
      // The heading is written once, before the first used slot, so a table with no used steps is
      // left out.
      if (!heading) out += "[時間表 " + std::to_string(t + 1) + "]\n";
      heading = true;
      out += std::to_string(k + 1) + "\t" + StepKindText(s.Kind) + "\t" + SecondsToText(s.Time) +
             "\t" + NumberOrDash(s.PatternNo) + "\t" + OneField(s.Comment) + "\n";
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    const auto& records = data.Patterns[p].Records;
    bool heading = false;
    for (int k = 0; k < kRecordCount; ++k) {
      const PtnRec& r = records[k];
      // Empty records are skipped the same way as unset steps, and each written record keeps its
      // 1-based slot number.
      if (r.Target == kTargetEmpty) continue;
      if (!heading) out += "[パターン " + std::to_string(p + 1) + "]\n";
      heading = true;
      out += std::to_string(k + 1) + "\t" + PatternTimeText(r.Time) + "\t" + TargetText(r.Target) +
             "\t" + ParamText(r) + "\t" + OneField(r.Comment) + "\n";
    }
  }
  return out;
}

}  // namespace varnel
