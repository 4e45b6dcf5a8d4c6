/*
 * Finds the days on which two or more schedule entries apply. For each year, ResolveYear rewrites
 * the entries' day states in place, and then every day of that year is scanned. CheckOverlaps
 * loops over a range of years this way and resolves the shown year again at the end, because each
 * pass overwrites the day states the schedule page draws from.
 */
#include "core/tools/overlap_lines.h"

#include <cstdio>

#include "core/common/calendar_rules.h"
#include "core/calendar/schedule_resolution.h"

namespace varnel {

int OverlapLines(std::span<SchItem> schedule, uint16_t year, std::vector<std::string>& list,
                 bool include_every_year) {
  ResolveYear(schedule, year);
  size_t used = 0;
  while (used < schedule.size() && used < kSchItemCount && schedule[used].Kind != kSchEmpty) ++used;
  const DateValue jan1 = EncodeDate(year, 1, 1);
  const int days = DaysInYear(year);
  for (int j = 0; j < days; ++j) {
    std::string numbers;
    int count = 0;
    for (size_t i = 0; i < used; ++i) {
      const SchItem& item = schedule[i];
      // DayStates is indexed by the day of the year counted from 0 (January 1), matching jan1 + j
      // below.
      if (item.DayStates[j] != kDayApplies) continue;
      if (!include_every_year && item.Kind == kSchEveryYear) continue;
      numbers += " " + std::to_string(i + 1);
      ++count;
    }
    // A day with fewer than two applying entries adds no line.
    if (count < 2) continue;
    const DateValue d = jan1 + j;
    const DateParts p = DecodeDate(d);
    char date[32];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", p.Year, p.Month, p.Day);
    list.push_back(std::string(date) + "(" + WeekdayChars[DayOfWeek(d)] + ") " + numbers);
  }
  // The count includes lines already in the list from earlier calls, not only this year's.
  return static_cast<int>(list.size());
}

ToolResult CheckOverlaps(std::span<SchItem> schedule, int first, int last, bool include_every_year,
                         uint16_t shown_year) {
  ToolResult result;
  for (int y = first; y <= last; ++y) {
    // Lines of every year go into one list in year order, so the status count is the total over
    // the range.
    OverlapLines(schedule, static_cast<uint16_t>(y), result.Lines, include_every_year);
  }
  // The resolution overwrote the day states for the last year checked; this puts back the states
  // of the year on screen.
  ResolveYear(schedule, shown_year);
  result.Found = !result.Lines.empty();
  result.Status = result.Found ? std::to_string(result.Lines.size()) + "箇所の重複があります"
                               : std::string(kNoOverlapText);
  return result;
}

namespace {

std::vector<int> Years(int from, int to) {
  std::vector<int> years;
  for (int y = from; y <= to; ++y) years.push_back(y);
  return years;
}

}  // namespace

std::vector<int> OverlapFirstYears(int shown_year) { return Years(shown_year - 2, shown_year + 9); }
std::vector<int> OverlapLastYears(int shown_year) { return Years(shown_year - 2, shown_year + 19); }

int LastIndexAfterFirstChanged(int first_index, int last_index) {
  // For example, a first index of 5 and a last index of 3 move the last list to 5, while a last
  // index of 7 stays 7.
  return last_index < first_index ? first_index : last_index;
}

int FirstIndexAfterLastChanged(int first_index, int last_index) {
  // For example, a first index of 5 and a last index of 3 move the first list to 3.
  return last_index < first_index ? last_index : first_index;
}

}  // namespace varnel
