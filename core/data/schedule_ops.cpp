/*
 * Edits the fixed-size schedule array in place: clearing, inserting, deleting, moving and sorting
 * entries, and writing each entry's dates in both forms it keeps, as date values and as device
 * year, month and day fields. Insert, move and sort count the used entries and work only within
 * that many leading positions, so they rely on used entries being packed at the front. Year fields
 * hold offsets from 2000, so that a full year reads back unchanged.
 */
#include "core/data/schedule_ops.h"

#include <cmath>
#include <utility>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

bool ValidPos(int pos) {
  return pos >= 0 && pos < kSchItemCount;
}

// Month * 100 + day of a start date; every-year entries sort by this alone.
int MonthDayKey(DateValue date) {
  // Only values that stand for a day of the years 1..9999 have a month.
  if (!std::isfinite(date) || date < -693593.0 || date > 2958466.0) return 0;
  // Keys run from 101 to 1231: March 5 gives 305 and December 24 gives 1224. A date outside the
  // range keys as 0 and so sorts first among every-year entries.
  const DateParts p = DecodeDate(date);
  return p.Month * 100 + p.Day;
}

// Two every-year entries compare by month and day, and two entries of any other equal kind by
// start date. Of two different kinds, the every-year entry sorts after; two different kinds that
// are neither every-year are left unordered.
bool SortsAfter(const SchItem& a, const SchItem& b) {
  if (a.Kind == kSchEveryYear && b.Kind == kSchEveryYear) {
    return MonthDayKey(a.StartDate) > MonthDayKey(b.StartDate);
  }
  if (a.Kind == b.Kind) return a.StartDate > b.StartDate;
  return a.Kind == kSchEveryYear;
}

}  // namespace

// Wraps through uint16_t: 2024 gives 24, and 1999 gives -1, stored as 65535.
uint16_t SchYearField(int year) {
  return static_cast<uint16_t>(year - kDeviceFirstYear);
}

int SchFullYear(uint16_t field) {
  // Reading the field as signed brings negatives back: 65535 becomes -1, which gives 1999.
  return kDeviceFirstYear + static_cast<int16_t>(field);
}

namespace {

SchDay DeviceDay(const SchItem& item, uint16_t year, uint16_t month, uint16_t day) {
  // Field 0 of an every-year entry is its XXXX year and reads as year 0; in a dated entry the same
  // 0 means 2000.
  const bool xxxx = item.Kind == kSchEveryYear && year == 0;
  return {xxxx ? 0 : SchFullYear(year), month, day};
}

}  // namespace

SchDay SchStartDay(const SchItem& item) {
  return DeviceDay(item, item.StartYear, item.StartMonth, item.StartDay);
}

SchDay SchEndDay(const SchItem& item) {
  return DeviceDay(item, item.EndYear, item.EndMonth, item.EndDay);
}

std::string SchYearOutsideText(bool start, int year) {
  return std::string(start ? "開始" : "終了") + "の年 " + std::to_string(year) + " は送れません (" +
         std::to_string(kDeviceFirstYear) + "～" + std::to_string(kDeviceLastYear) + ")";
}

void SetSchDates(SchItem& item, SchDay start, SchDay end) {
  // Both dates are made before anything is stored, so a DateConvertError from either leaves the
  // item untouched.
  const DateValue start_date = MakeDate(start.year, start.month, start.day, +1);
  const DateValue end_date = MakeDate(end.year, end.month, end.day, -1);
  PutSchDates(item, start_date, end_date, start, end);
}

void PutSchDates(SchItem& item, DateValue start_date, DateValue end_date, SchDay start, SchDay end) {
  item.StartDate = start_date;
  item.EndDate = end_date;
  item.StartYear = SchYearField(start.year);
  item.StartMonth = static_cast<uint16_t>(start.month);
  item.StartDay = static_cast<uint16_t>(start.day);
  item.EndYear = SchYearField(end.year);
  item.EndMonth = static_cast<uint16_t>(end.month);
  item.EndDay = static_cast<uint16_t>(end.day);
}

void ClearSchItem(DeviceData& data, int pos) {
  if (ValidPos(pos)) ClearSchItem(data.Schedule[pos]);
}

int CountSchItems(const DeviceData& data) {
  int n = 0;
  for (const auto& item : data.Schedule) {
    if (item.Kind != kSchEmpty) ++n;
  }
  return n;
}

SchItem* InsertSchItem(DeviceData& data, int pos) {
  const int used = CountSchItems(data);
  // Example: with 3 used entries, only pos 0, 1 and 2 are accepted, and nothing is accepted once
  // every slot is used.
  if (pos < 0 || pos > kSchItemCount - 2 || pos >= used || used >= kSchItemCount) return nullptr;
  for (int j = kSchItemCount - 1; j > pos; --j) data.Schedule[j] = data.Schedule[j - 1];
  SchItem& item = data.Schedule[pos];
  ClearSchItem(item);
  item.Kind = kSchDated;
  return &item;
}

void DeleteSchItem(DeviceData& data, int pos) {
  if (!ValidPos(pos)) return;
  // After the shift, the last slot still holds its old contents, which would duplicate the entry
  // before it, so it is cleared.
  for (int j = pos; j < kSchItemCount - 1; ++j) data.Schedule[j] = data.Schedule[j + 1];
  ClearSchItem(data.Schedule[kSchItemCount - 1]);
}

int MoveSchItemUp(DeviceData& data, int pos) {
  // Only positions 1 to used-1 can move up, so an unused entry is never swapped into the used
  // prefix.
  if (pos <= 0 || pos >= CountSchItems(data)) return pos;
  std::swap(data.Schedule[pos - 1], data.Schedule[pos]);
  return pos - 1;
}

int MoveSchItemDown(DeviceData& data, int pos) {
  // The last used entry stays in place, so it is never swapped with an empty slot.
  if (pos < 0 || pos >= CountSchItems(data) - 1) return pos;
  std::swap(data.Schedule[pos], data.Schedule[pos + 1]);
  return pos + 1;
}

bool SortSchedule(DeviceData& data) {
  const int n = CountSchItems(data);
  bool moved = false;
  // Compares each position with every later one and swaps whenever the earlier one sorts after,
  // covering only the first n positions.
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!SortsAfter(data.Schedule[i], data.Schedule[j])) continue;
      std::swap(data.Schedule[i], data.Schedule[j]);
      moved = true;
    }
  }
  return moved;
}

}  // namespace varnel
