// varnel sun AREA YEAR: the sunrise/sunset list as its CSV export writes it.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "core/tools/sun_list.h"

namespace varnel::cli {
namespace {

int RunSun(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 2) throw UsageError{"an area and a year expected"};
  const auto area = ReadArea(args[0], "sun", io);
  if (!area) return kExitUsage;
  const auto year = ReadYear(args[1], "sun", io);
  if (!year) return kExitUsage;
  for (const auto& line : SunListCsvLines(FillSunList(*area, *year))) io.out << line << "\n";
  return kExitOk;
}

VARNEL_COMMAND(Command{"sun", "AREA YEAR",
                       "sunrise/sunset list of an area (0..48 or its name) for YEAR, as CSV lines",
                       RunSun});

}  // namespace
}  // namespace varnel::cli
