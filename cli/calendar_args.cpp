/*
 * Turns command-line text into numbers, years, dates, times and area numbers, and throws ArgError
 * with the argument's usage name on any failure. ParseInt is the strict number reader that the
 * year, range, number and area readers build on. Dates and times share one date reader and are
 * told apart by whether the text holds '/' or '-'.
 */
#include "cli/calendar_args.h"

#include <charconv>

#include "core/calendar/area_table.h"
#include "core/data/date_text.h"

namespace varnel::cli {
namespace {

// Every form the date reader takes has '/' or '-' between its parts; a time
// of day has neither.
bool HoldsADate(const std::string& text) {
  return text.find_first_of("/-") != std::string::npos;
}

}  // namespace

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  // from_chars takes a leading '-' but no '+' or spaces; end != last rejects trailing text such as
  // "20x4".
  if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}

int ReadNumber(const std::string& text, const std::string& argument, int low, int high) {
  const auto n = ParseInt(text);
  if (!n) throw ArgError{ArgProblem::NotANumber, argument, text};
  // For example, ReadNumber("0", "N", 1, 10) parses 0, which is below low, so it throws OutOfRange
  // carrying 1..10.
  if (*n < low || *n > high) throw ArgError{ArgProblem::OutOfRange, argument, text, low, high};
  return *n;
}

int ReadYear(const std::string& text, const std::string& argument) {
  const auto year = ParseInt(text);
  if (!year) throw ArgError{ArgProblem::NotANumber, argument, text};
  if (*year < kFirstCalendarYear || *year > kLastCalendarYear) {
    throw ArgError{ArgProblem::YearOutOfRange, argument, text, kFirstCalendarYear, kLastCalendarYear};
  }
  return *year;
}

YearRange ReadYearRange(const std::string& first, const std::string& last) {
  const YearRange range{ReadYear(first, "FIRST-YEAR"), ReadYear(last, "LAST-YEAR")};
  // Equal years pass; only last < first is reversed, and the first year travels in other for the
  // message.
  if (range.last < range.first) throw ArgError{ArgProblem::ReversedYears, "LAST-YEAR", last, 0, 0, first};
  return range;
}

DateValue ReadDate(const std::string& text, const std::string& argument) {
  if (!HoldsADate(text)) {
    // A time alone reads as a time on day 0 (1899/12/30): tell it apart from
    // a text that is no date at all.
    bool is_time = false;
    try {
      ParseDateTimeText(text);
      is_time = true;
    } catch (const DateConvertError&) {
    }
    // The parsed value is thrown away; only whether the parse threw picks TimeNotDate over
    // NotADate.
    throw ArgError{is_time ? ArgProblem::TimeNotDate : ArgProblem::NotADate, argument, text};
  }
  DateValue date = 0;
  try {
    date = ParseDateTimeText(text);
  } catch (const DateConvertError&) {
    throw ArgError{ArgProblem::NotADate, argument, text};
  }
  // The year is checked after parsing, so "2200/01/01" parses as a date but is YearOutOfRange.
  const int year = DecodeDate(date).Year;
  if (year < kFirstCalendarYear || year > kLastCalendarYear) {
    throw ArgError{ArgProblem::YearOutOfRange, argument, text, kFirstCalendarYear, kLastCalendarYear};
  }
  return date;
}

TimeParts ReadTime(const std::string& text, const std::string& argument) {
  // Any '/' or '-' gives NotATime, even when the date reader would accept the text.
  if (HoldsADate(text)) throw ArgError{ArgProblem::NotATime, argument, text};
  try {
    return DecodeTime(ParseDateTimeText(text));
  } catch (const DateConvertError&) {
    throw ArgError{ArgProblem::NotATime, argument, text};
  }
}

int ReadArea(const std::string& text, const std::string& argument) {
  // Numeric text is tried only as a number, so "49" fails without a name lookup.
  if (const auto n = ParseInt(text)) {
    if (*n >= 0 && *n < kAreaCount) return *n;
  } else {
    for (int a = 0; a < kAreaCount; ++a) {
      if (text == AreaTable[a].Name) return a;
    }
  }
  throw ArgError{ArgProblem::NoSuchArea, argument, text, 0, kAreaCount - 1};
}

}  // namespace varnel::cli
