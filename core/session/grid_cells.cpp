/*
 * Builds the text and background of every cell in the schedule, time table and pattern grids
 * directly from the DeviceData, so the grids hold no copy of their own. Heading functions return a
 * fixed caption per column, and an empty string for any column outside the grid. Row counts are
 * the count the data give plus two, the heading row among them. Cell functions map grid row r to
 * slot r - 1, give a plain cell for rows or grids outside the data, and pick a background by
 * column and by whether the slot is in use.
 */
#include "core/session/grid_cells.h"

#include <cstdio>

#include "core/common/calendar_rules.h"
#include "core/data/names.h"
#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/params/param_codec.h"
#include "core/params/time_text.h"
#include "core/text/text_utils.h"

namespace varnel {

namespace {

// The day columns are headed by the weekday and holiday marks themselves.
const char* const kSchedHeadings[kSchedColumns] = {
    "#", "開始", "終了",
    WeekdayChars[0], WeekdayChars[1], WeekdayChars[2], WeekdayChars[3],
    WeekdayChars[4], WeekdayChars[5], WeekdayChars[6],
    HolidayMarkChars[0], HolidayMarkChars[1], HolidayMarkChars[2], "表", ""};
const char* const kTableHeadings[kTableColumns] = {"#", "種別", "タイム", "パターン", "コメント"};
const char* const kPatternHeadings[kPatternColumns] = {"#", "タイム", "対象", "パラメータ", "コメント"};

// "%3u" pads to three places: row 7 gives "  7" and row 123 gives "123", so the numbers line up in
// the column.
std::string RowNumber(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(row));
  return text;
}

// Clock steps are light, and sunrise and sunset offsets each get their own tint whether plus or
// minus; any other kind value is drawn dark.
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

// A column outside the table of headings gives "" instead of reading past the array.
const char* SchedHeading(int col) { return col >= 0 && col < kSchedColumns ? kSchedHeadings[col] : ""; }
const char* TableHeading(int col) { return col >= 0 && col < kTableColumns ? kTableHeadings[col] : ""; }
const char* PatternHeading(int col) {
  return col >= 0 && col < kPatternColumns ? kPatternHeadings[col] : "";
}

// Two rows beyond the item count: the heading row and one more.
int SchedRowCount(const DeviceData& data) { return CountSchItems(data) + 2; }

int TableRowCount(const DeviceData& data, int table) {
  // A table number outside 0..kTableCount-1 gives only those two rows and reads nothing from the
  // data.
  if (table < 0 || table >= kTableCount) return 2;
  return CountSteps(data, table) + 2;
}

int PatternRowCount(const DeviceData& data, int pattern) {
  if (pattern < 0 || pattern >= kPatternCount) return 2;
  return CountRecords(data, pattern) + 2;
}

CellLook SchedCell(const DeviceData& data, int row, int col) {
  // Rows outside 1..kSchItemCount, the heading row 0 among them, are blank white; row 1 shows
  // Schedule[0].
  if (row < 1 || row > kSchItemCount) return {"", CellBg::White};
  const SchItem& item = data.Schedule[row - 1];
  // An empty slot is dark in every column, the number column included.
  if (item.Kind == kSchEmpty) return {"", CellBg::Dark};
  if (col == kSchColNumber) return {RowNumber(row), CellBg::Light};
  if (col == kSchColStart) return {SchDateText(item.StartDate, item.Kind), CellBg::White};
  if (col == kSchColEnd) return {SchDateText(item.EndDate, item.Kind), CellBg::White};
  if (IsSchWeekdayColumn(col) || IsSchHolidayColumn(col)) {
    // Column 5 tests bit 2 of WeekdayMask (5 - kSchColSunday); column 11 tests bit 1 of
    // HolidayMask (11 - kSchColHoliday).
    const bool set = IsSchWeekdayColumn(col) ? (item.WeekdayMask >> (col - kSchColSunday)) & 1
                                             : (item.HolidayMask >> (col - kSchColHoliday)) & 1;
    return set ? CellLook{"●", CellBg::White} : CellLook{"", CellBg::Mid};
  }
  if (col == kSchColTable) {
    // A negative table number shows a blank mid-grey cell.
    if (item.TableNo < 0) return {"", CellBg::Mid};
    char text[16];
    // TableNo is kept 0-based and shown 1-based, two places wide: 0 shows " 1" and 31 shows "32".
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(item.TableNo + 1));
    return {text, CellBg::White};
  }
  if (col == kSchColYearBar) {
    // The cell views the entry's day states rather than holding its own, so it must be drawn while
    // data is unchanged. runs_nothing is set for any TableNo outside 0..kTableCount-1.
    return {"", CellBg::Mid, true, item.DayStates, item.TableNo < 0 || item.TableNo >= kTableCount};
  }
  return {"", CellBg::Mid};
}

// A space goes before every fourth character after the first: "ABCDEFGH" becomes "ABCD EFGH", 16
// characters become 19, and an empty text stays empty.
std::string ContactParamCellText(const std::string& text) {
  std::string grouped;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && i % 4 == 0) grouped += ' ';
    grouped += text[i];
  }
  return grouped;
}

CellLook TableCell(const DeviceData& data, int table, int row, int col) {
  // Cells outside the tables or their steps take the workspace colour.
  if (table < 0 || table >= kTableCount || row < 1 || row > kStepCount) return {"", CellBg::Workspace};
  const TblStep& step = data.Tables[table].Steps[row - 1];
  const bool used = step.Kind != kStepUnset;
  // The number and kind columns are drawn even for an unset step; every other column of an unset
  // step is blank white.
  if (col == kTblColNumber) return {RowNumber(row), used ? CellBg::Light : CellBg::Dark};
  if (col == kTblColKind) return {StepKindCellText(step.Kind), StepKindBackground(step.Kind)};
  if (!used) return {"", CellBg::White};
  switch (col) {
    case kTblColTime:
      return {SecondsToText(step.Time), CellBg::White};
    case kTblColPattern:
      // PatternNo is 0-based and negative for none: 0 shows "1", and -1 shows nothing.
      return {step.PatternNo < 0 ? "" : std::to_string(step.PatternNo + 1), CellBg::White};
    case kTblColComment:
      return {step.Comment, CellBg::White};
    default:
      return {"", CellBg::White};
  }
}

CellLook PatternCell(const DeviceData& data, int pattern, int row, int col) {
  // A pattern or row out of range gives a workspace-coloured cell without reading the data.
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
      // Serial targets show their parameter bytes as text, the contact target shows its grouped
      // contact text, and any other target leaves the cell blank.
      if (rec.Target == kTargetSer1 || rec.Target == kTargetSer2) {
        return {ParamBytesToText(rec.Params), CellBg::White};
      }
      return {rec.Target == kTargetContact ? ContactParamCellText(ContactParamText(rec.Params)) : "", CellBg::White};
    case kPtnColComment:
      return {rec.Comment, CellBg::White};
    default:
      return {"", CellBg::White};
  }
}

// DayOfYear counts from 1, so subtracting 1 gives the 0-based offset: January gives 0 and February
// gives 31.
int MonthStartOffset(int year, int month) { return DayOfYear(year, month, 1) - 1; }

int DaysInYearOf(int year) { return DaysInYear(year); }

}  // namespace varnel
