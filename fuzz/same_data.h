#pragma once
// Comparing two data sets field by field in the fuzz targets: everything a
// data file keeps (tags, flags, day states and the clipboards aside). What an
// unused slot holds is not kept: a file's line of step kind 0 reads into a
// slot that is no step, and a save leaves it out.

#include <cstddef>
#include <string>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/device_data.h"
#include "core/data/slot_list.h"

namespace varnel {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The month and day of an entry's start or end as a file keeps them: the
// file holds the date itself. They are the entry's own, but for February 29
// of a year without one, which reads as March 1 (a start) or February 28
// (an end) and is saved as that date.
inline bool SameDay(DateValue date, uint16_t month, uint16_t day, uint16_t kept_month, uint16_t kept_day) {
  if (month == kept_month && day == kept_day) return true;
  const DateParts d = DecodeDate(date);
  return month == 2 && day == 29 && d.Month == kept_month && d.Day == kept_day;
}

inline void CheckSame(const DeviceData& a, const DeviceData& b) {
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem &x = a.Schedule[i], &y = b.Schedule[i];
    Check(x.Kind == y.Kind);
    if (x.Kind == kSchEmpty) continue;
    Check(x.StartYear == y.StartYear && SameDay(x.StartDate, x.StartMonth, x.StartDay, y.StartMonth, y.StartDay));
    Check(x.EndYear == y.EndYear && SameDay(x.EndDate, x.EndMonth, x.EndDay, y.EndMonth, y.EndDay));
    Check(x.StartDate == y.StartDate && x.EndDate == y.EndDate);
    Check(x.WeekdayMask == y.WeekdayMask && x.HolidayMask == y.HolidayMask && x.TableNo == y.TableNo);
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep &x = a.Tables[t].Steps[s], &y = b.Tables[t].Steps[s];
      Check(SlotUsed(x) == SlotUsed(y));
      if (!SlotUsed(x)) continue;
      Check(x.Kind == y.Kind && x.Time == y.Time && x.PatternNo == y.PatternNo && x.Comment == y.Comment);
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &x = a.Patterns[p].Records[r], &y = b.Patterns[p].Records[r];
      Check(SlotUsed(x) == SlotUsed(y));
      if (!SlotUsed(x)) continue;
      Check(x.Target == y.Target && x.Time == y.Time && x.Params == y.Params && x.Comment == y.Comment);
    }
  }
}

// Frees what the comments hold. A data set kept between runs would keep its
// comments' memory, and libFuzzer takes a run that ends with more
// allocations than frees for a leak and checks the whole heap.
// Short comments live inside the string and hold no memory.
inline void ReleaseComment(std::string& comment) {
  if (comment.capacity() > std::string().capacity()) std::string().swap(comment);
}

// In every table and pattern.
inline void ReleaseText(DeviceData& d) {
  for (auto& t : d.Tables) {
    for (auto& s : t.Steps) ReleaseComment(s.Comment);
  }
  for (auto& p : d.Patterns) {
    for (auto& r : p.Records) ReleaseComment(r.Comment);
  }
}

// In the tables and patterns named: the only ones that took comments in a
// run that built into those alone and read what it wrote.
inline void ReleaseText(DeviceData& d, const std::vector<int>& tables, const std::vector<int>& patterns) {
  for (const int t : tables) {
    for (auto& s : d.Tables[t].Steps) ReleaseComment(s.Comment);
  }
  for (const int p : patterns) {
    for (auto& r : d.Patterns[p].Records) ReleaseComment(r.Comment);
  }
}

}  // namespace varnel
