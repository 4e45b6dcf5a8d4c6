// varnel holidays YEAR: the public holidays of a year in date order.

#include <cstdio>
#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "core/common/calendar_rules.h"
#include "core/calendar/holiday_calendar.h"
#include "core/data/names.h"

namespace varnel::cli {
namespace {

// Takes exactly one argument, the year, read by ReadYear; any other count throws UsageError, which
// RunCommand turns into exit 2 with the usage line.
int RunHolidays(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 1) throw UsageError{"one year expected"};
  const int year = ReadYear(args[0], "YEAR");
  for (const auto& h : HolidaysOfYear(year)) {
    char date[16];
    // Four digits for the year and two each for month and day, zero-padded, fit the 16-byte buffer
    // with its terminator.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", h.Year, h.Month, h.Day);
    // The weekday letter comes from WeekdayChars, indexed by DayOfWeek of the encoded date.
    io.out << date << "(" << WeekdayChars[DayOfWeek(EncodeDate(h.Year, h.Month, h.Day))] << ") "
           << h.Name << "\n";
  }
  return kExitOk;
}

VARNEL_COMMAND(Command{"holidays", "YEAR", "list the public holidays of YEAR (1900..2199)", RunHolidays});

}  // namespace
}  // namespace varnel::cli
