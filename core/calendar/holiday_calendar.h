#pragma once
// Japanese public holidays, computed by rule for a base year and the year
// after it, with substitute holidays and citizens' holidays.
//
// A calendar lives inside one operation of its caller: give it a date of the
// year you will ask about, then ask. Only the base year and the following
// year are answered correctly.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/common/date_value.h"

namespace varnel {

// Holiday relation of a day; single values, tested as bits against a mask.
inline constexpr int kRelationNone = 0;
inline constexpr int kRelationHoliday = 1;
inline constexpr int kRelationDayBefore = 2;
inline constexpr int kRelationDayAfter = 4;

struct HolidayEntry {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  std::string Name;
};

class HolidayCalendar {
 public:
  static constexpr int kMaxRows = 60;

  // Starts at today's date: the table holds the current year and the next.
  // The clock must outlive the calendar (SetDate(0) asks it again).
  explicit HolidayCalendar(const Clock& clock);
  // Starts at the given date (taken as is; 0 is 1899-12-30 here).
  explicit HolidayCalendar(DateValue date);

  // Stores month, day and weekday of the date and rebuilds the table when the
  // year changes. 0 means "now".
  void SetDate(DateValue date);

  int BaseYear() const { return base_year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Weekday() const { return weekday_; }

  // True when the table holds exactly that date; name receives the row's name
  // or the empty text.
  bool FindHoliday(int year, int month, int day, std::string* name = nullptr) const;
  // 0, 1, 2 or 4; the first matching test wins (see the .cpp).
  int HolidayRelation(int year, int month, int day) const;
  int HolidayRelation(DateValue date) const;

  int RowCount() const { return row_count_; }
  const HolidayEntry& Row(int i) const { return rows_[i]; }

 private:
  void Store(DateValue date);
  void BuildHolidays(int year);
  void Append(long serial, const char* name);
  int RowAt(long serial) const;
  bool Holds(long serial) const { return RowAt(serial) >= 0; }

  const Clock* clock_ = nullptr;
  int base_year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int weekday_ = 0;

  std::array<HolidayEntry, kMaxRows> rows_;
  std::array<long, kMaxRows> row_serial_{};  // whole date value of each row
  int row_count_ = 0;

  // Row index by day over the base year and the next, so that lookups do not
  // search the table; -1 = no row. Dates outside the two years are searched.
  long first_serial_ = 0;
  std::array<int8_t, 366 * 2> day_row_{};
};

// Every holiday of one year in date order (rows of the same day keep their
// table order).
std::vector<HolidayEntry> HolidaysOfYear(int year);

}  // namespace varnel
