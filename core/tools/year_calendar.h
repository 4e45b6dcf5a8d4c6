#pragma once
// The year calendar of a programme: for every day of a year the schedule
// entry that wins, the time table that runs, every entry that applies and
// the day's holiday; a fixed colour per time table and a legend of the tables
// that run in the year. The calendar window draws exactly this.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

// Colours as 0xRRGGBB.
inline constexpr uint32_t kNoTableColour = 0xC0C0C0;  // no table runs (grey)
inline constexpr uint32_t kHolidayColour = 0xE00000;  // day number and frame of a holiday

struct CalendarDay {
  DateValue date = 0;
  int month = 0;
  int day = 0;
  int weekday = 0;    // 0 = Sunday
  int entry = -1;     // position of the winning entry, -1 when none applies
  int table = -1;     // time table that runs (0-based), -1 when none
  int relation = 0;   // holiday relation: 0, kHolidayBit, kDayBeforeHolidayBit or kDayAfterHolidayBit
  std::string holiday;  // holiday name, empty on other days
  // Entries whose weekday or holiday mark matches the day inside their range
  // (what the schedule page's year bars show), the winner first, then the
  // others in list order. An entry whose range ends before it starts is read
  // as wrapping here, as on the year bars, but never wins.
  std::vector<int> applying;
};

struct CalendarLegendItem {
  int table = 0;       // 0-based
  uint32_t colour = 0;
  std::string comment;  // comment of the table's first step in row order, may be empty
};

struct YearCalendar {
  int year = 0;
  std::vector<CalendarDay> days;            // January 1 first, 365 or 366 days
  std::vector<CalendarLegendItem> legend;  // the tables that run on some day, by number
};

// The fixed colour of time table 0 .. 31; kNoTableColour for any other number.
uint32_t TableColour(int table);

// The calendar of year Y (1900 .. 2199). The data set is not changed: the
// entries' day states are worked out on a copy of the schedule.
YearCalendar BuildYearCalendar(const DeviceData& data, int year);

// "時間表 3" or "時間表 3  朝の部" when the first step has a comment.
std::string LegendText(const CalendarLegendItem& item);

// The text shown while the pointer rests on a day: the date with its weekday
// and the holiday name (or "祝日の前日", "祝日の翌日"), then one line per
// applying entry, the winner first and marked "▶", each as
// "項目 N: 時間表 T" (or "時間表なし"), or a line saying none applies.
// Lines are separated by "\n".
std::string CalendarDayTip(const CalendarDay& day, const DeviceData& data);

}  // namespace varnel
