/*
 * Works out, for each day of a year, the winning schedule entry, its time table, every applying
 * entry and the holiday, and gathers a legend of the tables that run. The winners come from the
 * schedule as given. The applying entries come from day states resolved on a heap copy, so the
 * caller's schedule keeps its own states.
 */
#include "core/tools/year_calendar.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/common/calendar_rules.h"
#include "core/calendar/holiday_calendar.h"
#include "core/calendar/schedule_resolution.h"

namespace varnel {
namespace {

// Sixteen hues in a light and a deeper shade, neighbouring numbers far apart
// on the colour wheel, none of them grey.
constexpr std::array<uint32_t, kTableCount> kTableColours = {
    0xFA9696, 0x96FAD4, 0xFA96E1, 0xA2FA96, 0xC896FA, 0xEDFA96, 0x96AFFA, 0xFABB96,
    0x96FAFA, 0xFA96BB, 0x96FAAF, 0xED96FA, 0xC8FA96, 0xA296FA, 0xFAE196, 0x96D4FA,
    0xE66C50, 0x50E6CA, 0xE650A4, 0x50E65A, 0xB750E6, 0xB7E650, 0x505AE6, 0xE6A450,
    0x50CAE6, 0xE6506C, 0x50E692, 0xE650DC, 0x7FE650, 0x7F50E6, 0xE6DC50, 0x5092E6,
};

// The comment of the first step in row order whose kind is set; empty when the table has no such
// step.
std::string FirstStepComment(const TimeTable& table) {
  for (const TblStep& s : table.Steps) {
    if (s.Kind != kStepUnset) return s.Comment;
  }
  return {};
}

}  // namespace

// Any number outside the tables, such as -1, gets the grey no-table colour.
uint32_t TableColour(int table) {
  return table >= 0 && table < kTableCount ? kTableColours[table] : kNoTableColour;
}

YearCalendar BuildYearCalendar(const DeviceData& data, int year) {
  YearCalendar cal;
  cal.year = year;
  // The day states are worked out on a copy, so the schedule page keeps
  // those of the year it shows.
  auto schedule = std::make_unique<std::array<SchItem, kSchItemCount>>(data.Schedule);
  ResolveYear(*schedule, static_cast<uint16_t>(year));
  const std::vector<int> winners = FindEntriesForYear(data.Schedule, year);
  const HolidayCalendar holidays(EncodeDate(year, 1, 1));
  const DateValue jan1 = EncodeDate(year, 1, 1);
  const int days = DaysInYear(year);
  std::array<bool, kTableCount> runs{};

  cal.days.resize(days);
  for (int j = 0; j < days; ++j) {
    CalendarDay& d = cal.days[j];
    d.date = jan1 + j;
    const DateParts p = DecodeDate(d.date);
    d.month = p.Month;
    d.day = p.Day;
    d.weekday = DayOfWeek(d.date);
    d.relation = holidays.HolidayRelation(p.Year, p.Month, p.Day);
    holidays.FindHoliday(p.Year, p.Month, p.Day, &d.holiday);
    d.entry = winners[j];
    if (d.entry >= 0) {
      d.table = data.Schedule[d.entry].TableNo;
      d.applying.push_back(d.entry);
    }
    // The scan stops at the first empty entry, so entries after it are never listed. The winner is
    // skipped here because it was already put first.
    for (int i = 0; i < kSchItemCount && (*schedule)[i].Kind != kSchEmpty; ++i) {
      if (i != d.entry && (*schedule)[i].DayStates[j] == kDayApplies) d.applying.push_back(i);
    }
    // Records which tables run on some day, so the legend built below lists them in table-number
    // order.
    if (d.table >= 0 && d.table < kTableCount) runs[d.table] = true;
  }
  for (int t = 0; t < kTableCount; ++t) {
    if (runs[t]) cal.legend.push_back({t, TableColour(t), FirstStepComment(data.Tables[t])});
  }
  return cal;
}

std::string LegendText(const CalendarLegendItem& item) {
  std::string text = "時間表 " + std::to_string(item.table + 1);
  if (!item.comment.empty()) text += "  " + item.comment;
  return text;
}

std::string CalendarDayTip(const CalendarDay& day, const DeviceData& data) {
  std::string text = DateWeekdayText(day.date);
  if (!day.holiday.empty()) {
    text += " " + day.holiday;
  } else if (day.relation == static_cast<int>(kDayBeforeHolidayBit)) {
    text += " 祝日の前日";
  } else if (day.relation == static_cast<int>(kDayAfterHolidayBit)) {
    text += " 祝日の翌日";
  }
  if (day.applying.empty()) return text + "\n適用される項目はありません";
  for (int entry : day.applying) {
    const int table = data.Schedule[entry].TableNo;
    // The winner's line is marked. The other lines start with a full-width space so their text
    // lines up beneath it.
    text += entry == day.entry ? "\n▶ " : "\n　 ";
    text += "項目 " + std::to_string(entry + 1) + ": ";
    text += table < 0 ? std::string("時間表なし") : "時間表 " + std::to_string(table + 1);
  }
  return text;
}

}  // namespace varnel
