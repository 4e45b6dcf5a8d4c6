#include "core/session/grid_cells.h"

#include <cstdio>

#include "core/common/calendar_rules.h"
#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/params/param_codec.h"
#include "core/params/time_text.h"
#include "core/text/text_utils.h"

namespace varnel {

namespace {

const char* const kSchedHeadings[kSchedColumns] = {"#",  "開始", "終了", "日", "月", "火", "水", "木",
                                                   "金", "土",   "祝",   "前", "後", "表", ""};
const char* const kTableHeadings[kTableColumns] = {"#", "種別", "タイム", "パターン", "コメント"};
const char* const kPatternHeadings[kPatternColumns] = {"#", "タイム", "対象", "パラメータ", "コメント"};

std::string RowNumber(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(row));
  return text;
}

const char* StepKindText(uint8_t kind) {
  switch (kind) {
    case kStepClock:
      return "時刻";
    case kStepSunrisePlus:
      return "日出 +";
    case kStepSunriseMinus:
      return "日出 -";
    case kStepSunsetPlus:
      return "日没 +";
    case kStepSunsetMinus:
      return "日没 -";
    default:
      return "";
  }
}

CellBg StepKindBackground(uint8_t kind) {
  switch (kind) {
    case kStepClock:
      return CellBg::Light;
    case kStepSunrisePlus:
    case kStepSunriseMinus:
      return CellBg::SunriseKind;
    case kStepSunsetPlus:
    case kStepSunsetMinus:
      return CellBg::SunsetKind;
    default:
      return CellBg::Dark;
  }
}

}  // namespace

const char* SchedHeading(int col) { return col >= 0 && col < kSchedColumns ? kSchedHeadings[col] : ""; }
const char* TableHeading(int col) { return col >= 0 && col < kTableColumns ? kTableHeadings[col] : ""; }
const char* PatternHeading(int col) {
  return col >= 0 && col < kPatternColumns ? kPatternHeadings[col] : "";
}

int SchedRowCount(const DeviceData& data) { return CountSchItems(data) + 2; }

int TableRowCount(const DeviceData& data, int table) {
  if (table < 0 || table >= kTableCount) return 2;
  return CountSteps(data, table) + 2;
}

int PatternRowCount(const DeviceData& data, int pattern) {
  if (pattern < 0 || pattern >= kPatternCount) return 2;
  return CountRecords(data, pattern) + 2;
}

std::string SchedDateText(const SchItem& item, DateValue date) {
  const DateParts parts = DecodeDate(date);
  char text[32];
  if (item.Kind == kSchEveryYear) {
    std::snprintf(text, sizeof text, "XXXX/%02d/%02d", parts.Month, parts.Day);
  } else {
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", parts.Year, parts.Month, parts.Day);
  }
  return text;
}

CellLook SchedCell(const DeviceData& data, int row, int col) {
  if (row < 1 || row > kSchItemCount) return {"", CellBg::White};
  const SchItem& item = data.Schedule[row - 1];
  if (item.Kind == kSchEmpty) return {"", CellBg::Dark};
  if (col == kSchColNumber) return {RowNumber(row), CellBg::Light};
  if (col == kSchColStart) return {SchedDateText(item, item.StartDate), CellBg::White};
  if (col == kSchColEnd) return {SchedDateText(item, item.EndDate), CellBg::White};
  if (IsSchWeekdayColumn(col) || IsSchHolidayColumn(col)) {
    const bool set = IsSchWeekdayColumn(col) ? (item.WeekdayMask >> (col - kSchColSunday)) & 1
                                             : (item.HolidayMask >> (col - kSchColHoliday)) & 1;
    return set ? CellLook{"●", CellBg::White} : CellLook{"", CellBg::Mid};
  }
  if (col == kSchColTable) {
    if (item.TableNo < 0) return {"", CellBg::Mid};
    char text[16];
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(item.TableNo + 1));
    return {text, CellBg::White};
  }
  if (col == kSchColYearBar) return {"", CellBg::Mid, true, item.DayStates};
  return {"", CellBg::Mid};
}

CellLook TableCell(const DeviceData& data, int table, int row, int col) {
  if (table < 0 || table >= kTableCount || row < 1 || row > kStepCount) return {"", CellBg::Workspace};
  const TblStep& step = data.Tables[table].Steps[row - 1];
  const bool used = step.Kind != kStepUnset;
  if (col == kTblColNumber) return {RowNumber(row), used ? CellBg::Light : CellBg::Dark};
  if (col == kTblColKind) return {StepKindText(step.Kind), StepKindBackground(step.Kind)};
  if (!used) return {"", CellBg::White};
  switch (col) {
    case kTblColTime:
      return {SecondsToText(step.Time), CellBg::White};
    case kTblColPattern:
      return {step.PatternNo < 0 ? "" : std::to_string(step.PatternNo + 1), CellBg::White};
    case kTblColComment:
      return {step.Comment, CellBg::White};
    default:
      return {"", CellBg::White};
  }
}

std::string TargetName(int target) {
  switch (target) {
    case kTargetContact:
      return "接点出力";
    case kTargetSer1:
      return "シリアル1送出";
    case kTargetSer2:
      return "シリアル2送出";
    default:
      return "";
  }
}

std::string ContactParamText(const PtnRec& rec) {
  std::string text;
  for (uint8_t b : rec.Params) {
    switch (b) {
      case 0: text += '_'; break;
      case 1: text += 'O'; break;
      case 2: text += 'X'; break;
      case 4: text += 'P'; break;
      default: break;
    }
  }
  return text;
}

CellLook PatternCell(const DeviceData& data, int pattern, int row, int col) {
  if (pattern < 0 || pattern >= kPatternCount || row < 1 || row > kRecordCount) {
    return {"", CellBg::Workspace};
  }
  const PtnRec& rec = data.Patterns[pattern].Records[row - 1];
  const bool used = rec.Target != kTargetEmpty;
  if (col == kPtnColNumber) return {RowNumber(row), used ? CellBg::Light : CellBg::Dark};
  if (!used) return {"", CellBg::White};
  switch (col) {
    case kPtnColTime:
      return {PatternTimeText(rec.Time), CellBg::White};
    case kPtnColTarget:
      return {TargetName(rec.Target), CellBg::White};
    case kPtnColParam:
      if (rec.Target == kTargetSer1 || rec.Target == kTargetSer2) {
        return {ParamBytesToText(rec.Params), CellBg::White};
      }
      return {rec.Target == kTargetContact ? ContactParamText(rec) : "", CellBg::White};
    case kPtnColComment:
      return {rec.Comment, CellBg::White};
    default:
      return {"", CellBg::White};
  }
}

int MonthStartOffset(int year, int month) { return DayOfYear(year, month, 1) - 1; }

int DaysInYearOf(int year) { return DaysInYear(year); }

}  // namespace varnel
