// varnel check FILE.dat YEAR [--area AREA | --cfg FILE.cfg]: the whole-year
// check of a programme, the findings and the summary line as the check
// window shows them.

#include <ostream>

#include "cli/area_option.h"
#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/year_check.h"

namespace varnel::cli {
namespace {

int RunCheck(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const AreaArgs area_args = TakeAreaArgs(args);
  if (args.size() != 2 || args[0].empty() || args[0][0] == '-') throw UsageError{"a data file and a year are needed"};
  const int year = ReadYear(args[1], "YEAR");
  const int area = ResolveArea(area_args, "check", io);
  const LoadedData loaded = LoadDataFile(args[0], io);
  const YearCheckResult result = CheckYear(*loaded.data, year, area);
  for (const auto& line : YearCheckLines(result)) io.out << line << "\n";
  if (loaded.incomplete) return kExitTrouble;
  return result.findings.empty() ? kExitNothingFound : kExitFound;
}

VARNEL_COMMAND(Command{"check", "FILE.dat YEAR [--area AREA | --cfg FILE.cfg]",
                       "the whole-year check: entries that never run, days without a time table, "
                       "steps without records and patterns cut off by the next step",
                       RunCheck, CommandKind::Question});

}  // namespace
}  // namespace varnel::cli
