#pragma once
// A bad date, time, year or number on the command line, as a value: which
// argument (as the usage names it), what was given and what is wrong with
// it. RunCommand shows it in English with the command's usage and exits 2.

#include <string>
#include <utility>

namespace varnel::cli {

enum class ArgProblem {
  NotANumber,      // "20x4" where a number is needed
  OutOfRange,      // a number outside low..high
  NotADate,        // no date, or one that does not exist ("2023/02/29")
  TimeNotDate,     // a time of day where a date is needed ("23:59")
  YearOutOfRange,  // a year, or a date's year, outside low..high
  ReversedYears,   // the last year before the first
  NotATime,        // no time of day, or one that does not exist ("25:00:00")
  NoSuchArea,      // neither an area number nor an area's name
};

struct ArgError {
  ArgError(ArgProblem problem, std::string argument, std::string given, int low = 0, int high = 0,
           std::string other = {})
      : problem(problem), argument(std::move(argument)), given(std::move(given)), low(low), high(high),
        other(std::move(other)) {}

  ArgProblem problem;
  std::string argument;  // "YEAR", "DATE", "--time", "LAST-YEAR"
  std::string given;     // the text on the command line
  int low = 0;           // the range, for OutOfRange, YearOutOfRange, NoSuchArea
  int high = 0;
  std::string other;     // ReversedYears: the first year
};

}  // namespace varnel::cli
