/*
 * Converts between calendar dates and times and a floating date value. The value counts days from
 * 1899-12-30 and carries the time of day as its fraction, using std::chrono's civil calendar.
 * Encoding checks every field and throws DateConvertError; decoding floors the value, so the whole
 * part gives the date and the fraction the time.
 */
#include "core/common/date_value.h"

#include <chrono>
#include <cmath>

namespace varnel {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Day 0 of the date value.
constexpr sys_days kEpoch = sys_days{year{1899} / month{12} / day{30}};

}  // namespace

bool IsLeapYear(int y) {
  return year{y}.is_leap();
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return (m == 2 && IsLeapYear(y)) ? 29 : kDays[m - 1];
}

DateValue EncodeDate(int y, int m, int d) {
  // The check comes before chrono, so an impossible date throws instead of being normalised:
  // 2023/2/29 fails because DaysInMonth gives 28.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) {
    throw DateConvertError("invalid date " + std::to_string(y) + "/" + std::to_string(m) + "/" +
                           std::to_string(d));
  }
  const sys_days sd{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
  return static_cast<DateValue>((sd - kEpoch).count());
}

DateValue EncodeTime(int h, int mi, int s, int ms) {
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) {
    throw DateConvertError("invalid time " + std::to_string(h) + ":" + std::to_string(mi) + ":" +
                           std::to_string(s));
  }
  // The fraction of a day in milliseconds: 12:00:00.000 is 43200000 / 86400000 = 0.5.
  return ((h * 3600.0 + mi * 60.0 + s) * 1000.0 + ms) / 86400000.0;
}

DateParts DecodeDate(DateValue value) {
  // Floor rather than truncation, so -0.25 decodes to 1899-12-29, the same day DayOfWeek uses.
  const auto whole = static_cast<long>(std::floor(value));
  const year_month_day ymd{kEpoch + days{whole}};
  return DateParts{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TimeParts DecodeTime(DateValue value) {
  const double frac = std::fabs(value - std::floor(value));
  long long ms = std::llround(frac * 86400000.0);
  // Rounding a value just below midnight can reach a full day; clamping to 23:59:59.999 keeps the
  // time within the date that DecodeDate reports.
  if (ms >= 86400000LL) ms = 86399999LL;
  TimeParts t;
  t.Millisecond = static_cast<int>(ms % 1000);
  const long long secs = ms / 1000;
  t.Second = static_cast<int>(secs % 60);
  t.Minute = static_cast<int>((secs / 60) % 60);
  t.Hour = static_cast<int>(secs / 3600);
  return t;
}

int DayOfWeek(DateValue value) {
  // Day 0 (1899-12-30) was a Saturday.
  const auto whole = static_cast<long>(std::floor(value));
  // The second modulo keeps negative days in 0..6: whole 0 gives 6 (Saturday), and whole -1 gives
  // (5 % 7 + 7) % 7 = 5 (Friday).
  return static_cast<int>(((whole + 6) % 7 + 7) % 7);
}

}  // namespace varnel
