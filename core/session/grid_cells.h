#pragma once
// What each cell of the schedule, time table and pattern grids shows: its
// text and its background. The window's delegates paint exactly this.

#include <cstdint>
#include <span>
#include <string>

#include "core/data/device_data.h"
#include "core/data/names.h"  // the words the cells show
#include "core/session/grid_columns.h"

namespace varnel {

// Background colours as 0xRRGGBB, plus the two colours the desktop decides.
enum class CellBg : uint32_t {
  White = 0xFFFFFF,
  Light = 0xCCCCCC,
  Mid = 0xAAAAAA,
  Dark = 0x999999,
  SunriseKind = 0xFFCCCC,
  SunsetKind = 0xCCCCFF,
  Heading = 0x1000000,    // button face, button text
  Workspace = 0x1000001,  // application workspace, gray text
};

struct CellLook {
  std::string text;
  CellBg background = CellBg::White;
  bool year_bar = false;  // the year bar column of a used schedule entry
  // The entry's day states, drawn as the year bar; read at once, never kept.
  std::span<const int32_t> day_states{};
  // The entry names no time table: nothing runs on the days it applies, so
  // the bar draws them as days inside its range that no mark matches.
  bool runs_nothing = false;
};

const char* SchedHeading(int col);
const char* TableHeading(int col);
const char* PatternHeading(int col);

// Grid rows including the heading row.
int SchedRowCount(const DeviceData& data);
int TableRowCount(const DeviceData& data, int table);
int PatternRowCount(const DeviceData& data, int pattern);

// row >= 1 (row r shows slot r - 1).
CellLook SchedCell(const DeviceData& data, int row, int col);
CellLook TableCell(const DeviceData& data, int table, int row, int col);
CellLook PatternCell(const DeviceData& data, int pattern, int row, int col);

// The contact parameter as the pattern grid shows it: its 16 positions in
// groups of four ("O_X_ P___ ____ ____"), so a contact can be counted. The
// cell editor keeps the 16 characters of its edit mask.
std::string ContactParamCellText(const std::string& text);

// Day of the year (0-based) on which month m (1..12) of the year begins;
// one pixel of the year bar stands for one day.
int MonthStartOffset(int year, int month);
int DaysInYearOf(int year);

}  // namespace varnel
