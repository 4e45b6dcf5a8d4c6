#pragma once
// The one reader of the dates, years, times, areas and numbers a command is
// given. Every reader throws ArgError naming the argument, so a bad value
// is bad usage (exit 2) wherever it is given, and it is told before any
// file or port is touched.

#include <optional>
#include <string>

#include "cli/arg_error.h"
#include "core/common/date_value.h"

namespace varnel::cli {

// Years the holiday rules and the sun tables are made for: the years every
// command takes, alone or as a date's year.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2199;

// A whole decimal number and nothing else.
std::optional<int> ParseInt(const std::string& text);

// A whole number from low to high.
int ReadNumber(const std::string& text, const std::string& argument, int low, int high);

// A year from 1900 to 2199.
int ReadYear(const std::string& text, const std::string& argument);

struct YearRange {
  int first = 0;
  int last = 0;
};
// Two years, the last not before the first.
YearRange ReadYearRange(const std::string& first, const std::string& last);

// A date as the window's date boxes read it ("2026/12/16", "2026-12-16",
// "2026/1/5", with or without a time after it) whose year is 1900 .. 2199.
// A time alone ("23:59") is not a date.
DateValue ReadDate(const std::string& text, const std::string& argument);

// A time of day "hh:mm:ss" or "hh:mm" (00:00:00 .. 23:59:59), without a date.
TimeParts ReadTime(const std::string& text, const std::string& argument);

// The area by number (0 .. 48) or by its exact name.
int ReadArea(const std::string& text, const std::string& argument);

}  // namespace varnel::cli
