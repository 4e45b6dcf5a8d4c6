#include "core/calendar/holiday_calendar.h"

#include <algorithm>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;

long Serial(int y, int m, int d) {
  return static_cast<long>(EncodeDate(y, m, d));
}

bool ValidDate(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// Day of the N-th Monday of a month: the first Monday on or after
// day 1 + 7 (N - 1).
int NthMonday(int y, int m, int n) {
  const int from = 1 + 7 * (n - 1);
  const int wd = DayOfWeek(EncodeDate(y, m, from));
  return from + (kMonday - wd + 7) % 7;
}

// The equinox formulas; division truncates toward zero for every year.
int VernalEquinoxDay(long long y) {
  return static_cast<int>((242194LL * y - 458701020LL) / 1000000LL - (y - 1980) / 4);
}
int AutumnalEquinoxDay(long long y) {
  return static_cast<int>((242194LL * y - 456295320LL) / 1000000LL - (y - 1980) / 4);
}

}  // namespace

HolidayCalendar::HolidayCalendar(const Clock& clock) : clock_(&clock) {
  day_row_.fill(-1);
  SetDate(0);
}

HolidayCalendar::HolidayCalendar(DateValue date) {
  day_row_.fill(-1);
  Store(date);
}

void HolidayCalendar::SetDate(DateValue date) {
  if (date == 0) {
    static const SystemClock system_clock;
    date = clock_ ? clock_->Now() : system_clock.Now();
  }
  Store(date);
}

void HolidayCalendar::Store(DateValue date) {
  const DateParts p = DecodeDate(date);
  month_ = p.Month;
  day_ = p.Day;
  weekday_ = DayOfWeek(date);
  if (p.Year != base_year_) {
    base_year_ = p.Year;
    BuildHolidays(p.Year);
  }
}

int HolidayCalendar::RowAt(long serial) const {
  const long i = serial - first_serial_;
  if (i >= 0 && i < static_cast<long>(day_row_.size())) return day_row_[i];
  for (int r = 0; r < row_count_; ++r) {
    if (row_serial_[r] == serial) return r;
  }
  return -1;
}

void HolidayCalendar::Append(long serial, const char* name) {
  if (row_count_ >= kMaxRows) return;  // two years need at most 42 rows
  const DateParts p = DecodeDate(static_cast<DateValue>(serial));
  rows_[row_count_] = HolidayEntry{p.Year, p.Month, p.Day, name};
  row_serial_[row_count_] = serial;
  const long i = serial - first_serial_;
  if (i >= 0 && i < static_cast<long>(day_row_.size()) && day_row_[i] < 0) {
    day_row_[i] = static_cast<int8_t>(row_count_);
  }
  ++row_count_;
}

void HolidayCalendar::BuildHolidays(int base) {
  row_count_ = 0;
  day_row_.fill(-1);
  first_serial_ = ValidDate(base, 1, 1) ? Serial(base, 1, 1) : 0;

  for (int y = base; y <= base + 1; ++y) {
    // Appends the row only for a real date; the equinox formula gives
    // nonsense for years far outside the modern calendar.
    auto add = [&](int m, int d, const char* name) {
      if (ValidDate(y, m, d)) Append(Serial(y, m, d), name);
    };
    if (!ValidDate(y, 1, 1)) continue;
    add(1, 1, "元日");
    add(1, y < 2000 ? 15 : NthMonday(y, 1, 2), "成人の日");
    add(2, 11, "建国記念の日");
    if (y >= 2020) add(2, 23, "天皇誕生日");
    add(3, VernalEquinoxDay(y), "春分の日");
    if (y >= 1989) add(4, 29, y <= 2006 ? "みどりの日" : "昭和の日");
    if (y == 2019) add(5, 1, "即位の日");
    add(5, 3, "憲法記念日");
    if (y >= 2007) add(5, 4, "みどりの日");
    add(5, 5, "こどもの日");
    if (y >= 1996) {
      const int d = y <= 2002 ? 20 : y == 2020 ? 23 : y == 2021 ? 22 : NthMonday(y, 7, 3);
      add(7, d, "海の日");
    }
    if (y == 2020) add(7, 24, "スポーツの日");
    if (y == 2021) add(7, 23, "スポーツの日");
    if (y >= 2016) add(8, y == 2020 ? 10 : y == 2021 ? 8 : 11, "山の日");
    add(9, y <= 2002 ? 15 : NthMonday(y, 9, 3), "敬老の日");
    add(9, AutumnalEquinoxDay(y), "秋分の日");
    if (y != 2020 && y != 2021) {
      add(10, y < 2000 ? 10 : NthMonday(y, 10, 2), y <= 2019 ? "体育の日" : "スポーツの日");
    }
    if (y == 2019) add(10, 22, "即位礼正殿の儀");
    add(11, 3, "文化の日");
    add(11, 23, "勤労感謝の日");
    if (y >= 1989 && y <= 2018) add(12, 23, "天皇誕生日");
  }

  // Substitute holidays. The pass also visits the rows it appends.
  for (int r = 0; r < row_count_; ++r) {
    const long serial = row_serial_[r];
    if (DayOfWeek(static_cast<DateValue>(serial)) != kSunday) continue;
    long next = serial + 1;
    if (DecodeDate(static_cast<DateValue>(next)).Year >= 2007) {
      while (Holds(next)) ++next;
    }
    Append(next, "振替え休日");
  }

  // Citizens' holidays: a day squeezed between two holidays of one year.
  for (int r = 0; r < row_count_; ++r) {
    const long d = row_serial_[r] + 1;
    if (Holds(d) || DayOfWeek(static_cast<DateValue>(d)) == kSunday) continue;
    const long e = d + 1;
    if (DecodeDate(static_cast<DateValue>(e)).Year != DecodeDate(static_cast<DateValue>(d)).Year) {
      continue;
    }
    if (Holds(e)) Append(d, "国民の休日");
  }
}

bool HolidayCalendar::FindHoliday(int year, int month, int day, std::string* name) const {
  const int r = ValidDate(year, month, day) ? RowAt(Serial(year, month, day)) : -1;
  if (name) *name = r >= 0 ? rows_[r].Name : std::string();
  return r >= 0;
}

// In this order, first match wins:
//  1. the date is a holiday: 1
//  2. December 31: 2 (January 1 is always a holiday)
//  3. the next day of the same year is a holiday: 2
//  4. January 1 never looks back into the previous year: 0
//  5. the previous day is a holiday: 4
// So a day between two holidays is 2, never 4.
int HolidayCalendar::HolidayRelation(int year, int month, int day) const {
  if (!ValidDate(year, month, day)) return kRelationNone;
  const long serial = Serial(year, month, day);
  if (Holds(serial)) return kRelationHoliday;
  if (month == 12 && day == 31) return kRelationDayBefore;
  if (Holds(serial + 1)) return kRelationDayBefore;
  if (month == 1 && day == 1) return kRelationNone;
  if (Holds(serial - 1)) return kRelationDayAfter;
  return kRelationNone;
}

int HolidayCalendar::HolidayRelation(DateValue date) const {
  const DateParts p = DecodeDate(date);
  return HolidayRelation(p.Year, p.Month, p.Day);
}

std::vector<HolidayEntry> HolidaysOfYear(int year) {
  const HolidayCalendar cal(EncodeDate(year, 1, 1));
  std::vector<HolidayEntry> out;
  for (int r = 0; r < cal.RowCount(); ++r) {
    if (cal.Row(r).Year == year) out.push_back(cal.Row(r));
  }
  std::stable_sort(out.begin(), out.end(), [](const HolidayEntry& a, const HolidayEntry& b) {
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
  });
  return out;
}

}  // namespace varnel
