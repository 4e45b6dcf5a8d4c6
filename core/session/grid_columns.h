#pragma once
// The columns of the three editing grids by name. The cell texts, the page
// rules and the window's models and delegates all use these; a column number
// written as a bare integer is a fault.

namespace varnel {

// The schedule grid "SchedGrid": one row per schedule entry.
enum SchedColumn {
  kSchColNumber = 0,      // "#": the row number, "%3u"
  kSchColStart = 1,       // "開始": start date, typed in a masked editor
  kSchColEnd = 2,         // "終了": end date, typed in a masked editor
  kSchColSunday = 3,      // "日" .. "土": weekday marks, bit (column - kSchColSunday)
  kSchColSaturday = 9,    //   of WeekdayMask
  kSchColHoliday = 10,    // "祝": holiday mark, bit 0 of HolidayMask
  kSchColDayBefore = 11,  // "前": day before a holiday, bit 1
  kSchColDayAfter = 12,   // "後": day after a holiday, bit 2
  kSchColTable = 13,      // "表": time table number 1..32, chosen from a drop-down list
  kSchColYearBar = 14,    // no heading: the entry's day states over the year shown
  kSchedColumns = 15,
};

// The time table grid "EditTableGrid": one row per step of the chosen table.
enum TableColumn {
  kTblColNumber = 0,   // "#": the row number
  kTblColKind = 1,     // "種別": step kind, chosen from a drop-down list
  kTblColTime = 2,     // "タイム": "hh:mm:ss", typed in a masked editor
  kTblColPattern = 3,  // "パターン": pattern number 1..50, chosen from a drop-down list
  kTblColComment = 4,  // "コメント": free text
  kTableColumns = 5,
};

// The pattern grid "EditPatternGrid": one row per record of the chosen pattern.
enum PatternColumn {
  kPtnColNumber = 0,   // "#": the row number
  kPtnColTime = 1,     // "タイム": "--:mm:ss", typed in a masked editor
  kPtnColTarget = 2,   // "対象": target name, chosen from a drop-down list
  kPtnColParam = 3,    // "パラメータ": contact pattern or serial bytes as text
  kPtnColComment = 4,  // "コメント": free text
  kPatternColumns = 5,
};

// The weekday mark columns and the holiday mark columns of the schedule grid.
inline bool IsSchWeekdayColumn(int col) { return col >= kSchColSunday && col <= kSchColSaturday; }
inline bool IsSchHolidayColumn(int col) { return col >= kSchColHoliday && col <= kSchColDayAfter; }
inline bool IsSchDateColumn(int col) { return col == kSchColStart || col == kSchColEnd; }

}  // namespace varnel
