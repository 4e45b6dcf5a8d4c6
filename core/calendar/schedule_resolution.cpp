#include "core/calendar/schedule_resolution.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/common/calendar_rules.h"
#include "core/calendar/holiday_calendar.h"

namespace varnel {
namespace {

struct Range {
  long first = 0;  // whole date values, both inclusive
  long last = 0;
};

long Whole(DateValue v) {
  return static_cast<long>(std::trunc(v));
}

// A single-day February 29 entry does not run in a year without one. The
// reference year is the resolved year for an every-year entry and the year of
// the start for a dated one.
bool ExcludedFebruary29(const SchItem& item, int year) {
  if (Whole(item.StartDate) != Whole(item.EndDate)) return false;
  const DateParts p = DecodeDate(item.StartDate);
  if (p.Month != 2 || p.Day != 29) return false;
  const int ref = item.Kind == kSchEveryYear ? year : p.Year;
  return !IsLeapYear(ref);
}

// First and last day of the entry in year Y. An every-year entry whose start
// lies after its end runs into the next year.
Range EffectiveRange(const SchItem& item, int year) {
  if (item.Kind != kSchEveryYear) return {Whole(item.StartDate), Whole(item.EndDate)};
  const DateParts s = DecodeDate(item.StartDate);
  const DateParts e = DecodeDate(item.EndDate);
  const int end_year = Whole(item.StartDate) > Whole(item.EndDate) ? year + 1 : year;
  return {Whole(MakeDate(year, s.Month, s.Day, +1)), Whole(MakeDate(end_year, e.Month, e.Day, -1))};
}

bool Applies(const SchItem& item, int weekday, int relation) {
  return (item.WeekdayMask & (1u << weekday)) != 0 ||
         (static_cast<uint32_t>(relation) & item.HolidayMask) != 0;
}

}  // namespace

void ResolveYear(std::span<SchItem> schedule, uint16_t year) {
  const HolidayCalendar cal(EncodeDate(year, 1, 1));
  const int days = DaysInYear(year);
  const long jan1 = Whole(EncodeDate(year, 1, 1));

  // Weekday and holiday relation of each day, worked out once for the call.
  std::array<uint8_t, kDayStateCount> weekday{};
  std::array<uint8_t, kDayStateCount> relation{};
  for (int j = 0; j < days; ++j) {
    const DateValue d = static_cast<DateValue>(jan1 + j);
    weekday[j] = static_cast<uint8_t>(DayOfWeek(d));
    relation[j] = static_cast<uint8_t>(cal.HolidayRelation(d));
  }

  const size_t n = std::min<size_t>(schedule.size(), kSchItemCount);
  for (size_t i = 0; i < n && schedule[i].Kind != kSchEmpty; ++i) {
    SchItem& item = schedule[i];
    std::fill(item.DayStates.begin(), item.DayStates.begin() + days, kDayOutside);
    if (ExcludedFebruary29(item, year)) continue;
    const Range r = EffectiveRange(item, year);
    for (int j = 0; j < days; ++j) {
      const long d = jan1 + j;
      const bool inside = r.last >= r.first ? (r.first <= d && d <= r.last)
                                            : (d <= r.last || r.first <= d);
      if (!inside) continue;
      item.DayStates[j] = Applies(item, weekday[j], relation[j]) ? kDayApplies : kDayInRange;
    }
  }
}

int FindTableForDate(std::span<const SchItem> schedule, DateValue date) {
  // A value a hair below midnight counts as the day it was meant to be; the
  // weekday and the holiday relation are taken of that same day.
  const long u = Whole(date + 1.0 / 864000.0);
  const DateValue day = static_cast<DateValue>(u);
  const HolidayCalendar cal(day);
  const int weekday = cal.Weekday();
  const int relation = cal.HolidayRelation(day);
  const int year = cal.BaseYear();

  const size_t n = std::min<size_t>(schedule.size(), kSchItemCount);
  for (size_t i = 0; i < n && schedule[i].Kind != kSchEmpty; ++i) {
    const SchItem& item = schedule[i];
    if (ExcludedFebruary29(item, year)) continue;
    const Range r = EffectiveRange(item, year);
    if (r.first <= u && u <= r.last && Applies(item, weekday, relation)) return item.TableNo;
  }
  return -1;
}

}  // namespace varnel
