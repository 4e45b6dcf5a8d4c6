#include "core/calendar/sun_tables.h"

#include <stdexcept>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

// Interpolates between the samples around the day; day 366 is looked up like
// day 365, and the last samples lean on sample 0 of the same row.
int LookUp(const SunTable& table, int area, DateValue date) {
  if (area < 0 || area >= kAreaCount) throw std::out_of_range("area number out of range");
  const auto& row = table[area];
  const DateParts p = DecodeDate(date);
  const int n = DayOfYear(p.Year, p.Month, p.Day);
  const int bin = n > 365 ? 60 : n / 6;
  const int fraction = n > 365 ? 5 : n % 6;
  const int t0 = row[bin];
  int minutes = t0;
  if (fraction != 0) {
    const int t1 = bin < kSunSamples - 1 ? row[bin + 1] : row[0];
    minutes = t0 + (t1 - t0) * fraction / 6;  // truncates toward zero
  }
  return minutes * 60;
}

}  // namespace

int SunriseTime(int area, DateValue date) {
  return LookUp(SunriseTable, area, date);
}

int SunsetTime(int area, DateValue date) {
  return LookUp(SunsetTable, area, date);
}

}  // namespace varnel
